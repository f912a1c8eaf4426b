#include "platform/classlib/Conversions.h"
#include "platform/classlib/Exception.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct StrToIntCase {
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

INSTANTIATE_TEST_SUITE_P(Conversions, StrToIntTable, testing::Values(
    StrToIntCase{"", 0},
    StrToIntCase{"0", 0},
    StrToIntCase{"226", 226},
    StrToIntCase{"  161  ", 161},
    StrToIntCase{"-1", -1},
    StrToIntCase{"+7", 7},
    StrToIntCase{"007", 7},
    StrToIntCase{"2147483647", 2147483647},
    StrToIntCase{"-2147483648", -2147483647 - 1},
    StrToIntCase{"2147483648", std::nullopt},
    StrToIntCase{"99999999999999999999", std::nullopt},
    StrToIntCase{" ", std::nullopt},
    StrToIntCase{"-", std::nullopt},
    StrToIntCase{"1 2", std::nullopt},
    StrToIntCase{"12a", std::nullopt},
    StrToIntCase{"\t5", std::nullopt},
    StrToIntCase{"5\r", std::nullopt},
    StrToIntCase{"OK", std::nullopt}));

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
