#include "platform/classlib/Conversions.h"

#include "platform/classlib/Exception.h"
#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

struct StrToIntCase : NamedCase {
    std::string text;
    std::optional<int> value; // empty: EConvertError
};

class StrToIntTable : public testing::TestWithParam<StrToIntCase> {};

TEST_P(StrToIntTable, ReadsOrRejects)
{
    const auto& c = GetParam();
    if (c.value) {
        EXPECT_EQ(StrToInt(ShortString(c.text)), *c.value) << '"' << c.text << '"';
    } else {
        EXPECT_THROW(StrToInt(ShortString(c.text)), EConvertError) << '"' << c.text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(
    Conversions, StrToIntTable,
    testing::Values(StrToIntCase{"Empty", "", 0}, StrToIntCase{"Zero", "0", 0}, StrToIntCase{"Digits", "226", 226},
                    StrToIntCase{"BlanksAround", "  161  ", 161}, StrToIntCase{"Minus", "-1", -1},
                    StrToIntCase{"Plus", "+7", 7}, StrToIntCase{"LeadingZeros", "007", 7},
                    StrToIntCase{"Largest", "2147483647", 2147483647},
                    StrToIntCase{"Smallest", "-2147483648", -2147483647 - 1},
                    StrToIntCase{"BeyondTheLargest", "2147483648", std::nullopt},
                    StrToIntCase{"Huge", "99999999999999999999", std::nullopt},
                    StrToIntCase{"OnlyABlank", " ", std::nullopt}, StrToIntCase{"OnlyAMinus", "-", std::nullopt},
                    StrToIntCase{"BlankBetweenDigits", "1 2", std::nullopt},
                    StrToIntCase{"LetterBehind", "12a", std::nullopt}, StrToIntCase{"LeadingTab", "\t5", std::nullopt},
                    StrToIntCase{"TrailingCr", "5\r", std::nullopt}, StrToIntCase{"Word", "OK", std::nullopt}),
    ByCaseName());

TEST(Conversions, UpperCaseTouchesOnlyAsciiLetters)
{
    EXPECT_EQ(UpperCase("i3 &z*p0? \xe4z"), "I3 &Z*P0? \xe4Z");
}

TEST(Conversions, TrimRemovesEveryByteUpTo32AtBothEnds)
{
    EXPECT_EQ(Trim(ShortString(std::string("\0\t OK \r\n", 8))), "OK");
    EXPECT_EQ(Trim(" a b "), "a b");
    EXPECT_EQ(Trim(" \x01 "), "");
}

TEST(Conversions, IntToStrAndIntToHex)
{
    EXPECT_EQ(IntToStr(-1), "-1");
    EXPECT_EQ(IntToStr(161), "161");
    EXPECT_EQ(IntToHex(0x0A, 2), "0A");
    EXPECT_EQ(IntToHex(0xB4, 2), "B4");
    EXPECT_EQ(IntToHex(0x13D, 2), "13D");
}

TEST(Exception, CarriesItsMessageAndWhereItWasRaised)
{
    try {
        throw Exception("Timeout");
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Timeout");
        EXPECT_STREQ(e.what(), "Timeout");
        EXPECT_NE(e.Address(), nullptr);
    }
}

} // namespace
