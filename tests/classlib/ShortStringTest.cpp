#include "platform/rtl/ShortString.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>
#include <string>

TEST(ShortString, KeepsTheFirst255CharactersOfWhatItIsGiven)
{
    const std::string long300(300, 'x');
    EXPECT_EQ(ShortString(long300).Length(), 255u);

    ShortString joined(std::string(250, 'a'));
    joined += "bcdefgh";
    EXPECT_EQ(joined.Length(), 255u);
    EXPECT_EQ(joined.view().substr(250), "bcdef");

    joined += 'z';
    EXPECT_EQ(joined.Length(), 255u);
    EXPECT_EQ(joined[254], 'f');
}

TEST(ShortString, CarriesEveryByteValue)
{
    const std::string bytes("\0\n\r\xff", 4);
    const ShortString text(bytes);
    EXPECT_EQ(text.Length(), 4u);
    EXPECT_EQ(text.str(), bytes);
}

TEST(ShortString, CopyDeleteAndPosCountFromOne)
{
    const ShortString text("STORED PROFILE 0:");
    EXPECT_EQ(ShortStrCopy(text, 1, 14), "STORED PROFILE");
    EXPECT_EQ(ShortStrCopy(text, 16, 10), "0:");
    EXPECT_EQ(ShortStrCopy(text, 30, 2), "");
    EXPECT_EQ(ShortStrCopy("AB", 1, 14), "AB");

    ShortString line("E1 V1");
    ShortStrDelete(line, 1, 1);
    EXPECT_EQ(line, "1 V1");
    ShortStrDelete(line, 9, 1);
    EXPECT_EQ(line, "1 V1");

    EXPECT_EQ(ShortStrPos("GCI", "+GCI: 3D"), 2);
    EXPECT_EQ(ShortStrPos("X", "+GCI: 3D"), 0);
}

TEST(DateTime, ThirtySecondsAreAFractionOfADay)
{
    EXPECT_DOUBLE_EQ(static_cast<double>(EncodeTime(0, 0, 30, 0)), 30.0 / 86400.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(EncodeTime(1, 2, 3, 500)), 3723.5 / 86400.0);
}

TEST(DateTime, NowNeverGoesBackwards)
{
    TDateTime previous = Now();
    for (int i = 0; i < 1000; ++i) {
        const TDateTime next = Now();
        ASSERT_GE(next, previous);
        previous = next;
    }
    // A plausible date: after the year 2000 (day 36526).
    EXPECT_GT(previous, 36526.0L);
}
