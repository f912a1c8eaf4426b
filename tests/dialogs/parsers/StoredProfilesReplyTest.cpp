// The "&V0" listing: which lines are the profiles' settings lines, and what their tokens set.

#include "dialogs/Unit2ProfilesReply.h"
#include "tests/dialogs/parsers/ReplyCases.h"
#include "tests/support/NamedCases.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace {

// Writes one setting as a blank, its name, a blank and its value. An empty optional writes nothing
// at all, so a failure message lists just the settings that some token has set.
template <class Value>
void PrintSetting(std::ostream& out, const char* name, const std::optional<Value>& value)
{
    // Asks whether a value is there, not whether it is true: a switch that a token turned off
    // holds false and has to be printed, unlike one that no token named.
    if (value) {
        // The dereference gives the plain value; a bool comes out as 0 or 1 under the stream's
        // default flags.
        out << ' ' << name << ' ' << *value;
    }
}

} // namespace

// GoogleTest calls this when a comparison of two pages fails. It finds the function by
// argument-dependent lookup, which does not look into an unnamed namespace, so it has to stay
// outside the ones above and below. Settings with the echo off and bundle item 2 print as "{
// EchoOn 0 Bundle 2 }", and settings no token touched as "{ }".
void PrintTo(const ProfileSettings& settings, std::ostream* out)
{
    *out << '{';
    // The names are written out by hand, one call for each field. A field added to the settings
    // needs its own call here, or two pages differing only in it would print alike in a failed
    // comparison.
    PrintSetting(*out, "EchoOn", settings.EchoOn);
    PrintSetting(*out, "LongResultCodesOn", settings.LongResultCodesOn);
    PrintSetting(*out, "ConnectionReport", settings.ConnectionReport);
    // The number printed is the converted one, not the digit of the reply: "X3" shows as 2 and
    // "X0" as -1.
    PrintSetting(*out, "ExtendedResult", settings.ExtendedResult);
    PrintSetting(*out, "Bundle", settings.Bundle);
    PrintSetting(*out, "Protocol", settings.Protocol);
    PrintSetting(*out, "BlockControlOn", settings.BlockControlOn);
    // This setting and the three after it are true for the digit 0: "&C0" prints as 1 here, "&C1"
    // as 0.
    PrintSetting(*out, "DcdAlwaysOn", settings.DcdAlwaysOn);
    PrintSetting(*out, "DtrIgnored", settings.DtrIgnored);
    PrintSetting(*out, "FlowControlDisabled", settings.FlowControlDisabled);
    PrintSetting(*out, "DsrRemainsOn", settings.DsrRemainsOn);
    *out << " }";
}

namespace {

// The lines of a listing between the echo "AT&V0" and the final "OK", and what it sets on
// the two pages.
struct ListingCase : NamedCase {
    // Entry i here is line i + 1 of the reply the parser gets, because the echo goes in front.
    Lines listing;
    // A field left out of the initializer is expected to be empty, which differs from false: {}
    // says that no token set anything on the page.
    ProfileSettings page0;
    ProfileSettings page1;
    // The index of the line whose value is no digit, counted from the echo as line 0.
    std::optional<std::int32_t> failingLine;
};

// One settings line under the only header: it fills page 0 alone.
ListingCase FirstPage(const char* name, const std::string& line, const ProfileSettings& page0)
{
    return {{name}, {"STORED PROFILE 0:", line}, page0, {}, AllRead};
}

// A settings line that fails, before a second profile that is then not reached.
ListingCase FailingFirstPage(const char* name, const std::string& line, const ProfileSettings& before)
{
    // The 2 is the settings line, behind the echo (0) and the header (1), so three of the six
    // lines count as read. "E0 V0" would fill page 1 if the parser went on, so the empty page 1
    // shows that it stopped.
    return {{name}, {"STORED PROFILE 0:", line, "STORED PROFILE 1:", "E0 V0"}, before, {}, 2};
}

// Puts the echo and the final line around a case's listing. The line numbers in the cases rest on
// there being exactly one line in front.
Lines WholeReply(const Lines& listing)
{
    Lines reply{"AT&V0"};
    reply.insert(reply.end(), listing.begin(), listing.end());
    // This can itself become a settings line: in "HeaderRightBeforeOk" it follows the header
    // directly, and the case expects it to set nothing and fail nothing.
    reply.push_back("OK");
    return reply;
}

} // namespace

// One fixture for the three tables below: tokens, failures and headers. It needs no set-up, as the
// parser works on a list of lines and no modem takes part.
class StoredProfilesListing : public testing::TestWithParam<ListingCase> {};

TEST_P(StoredProfilesListing, ReadsTheLineAfterEachOfTheFirstTwoHeadersTokenByToken)
{
    const ListingCase& c = GetParam();
    const Lines reply = WholeReply(c.listing);

    // The reply list is a temporary that ends with this statement; the checks below use the result
    // alone.
    const auto found = ParseStoredProfilesReply(ReplyOf(reply));

    // Both pages are compared after a failure too: "E0 W X3" must leave the echo off on page 0,
    // with nothing set for "W" or "X3".
    EXPECT_EQ(found.Pages[0], c.page0);
    EXPECT_EQ(found.Pages[1], c.page1);
    // Turns the index of the failing line into a count: index 4 in "InTheSecondProfile" means five
    // of its seven lines. Without a failure the whole reply counts, even the lines under a third
    // or fourth header that set nothing.
    EXPECT_EQ(found.LinesRead, c.failingLine ? *c.failingLine + 1 : static_cast<std::int32_t>(reply.size()));
    // Compares presence only; the count above already pins down the line.
    EXPECT_EQ(found.Failure.has_value(), c.failingLine.has_value());
}

// Switches take one character: the digit that means on sets them, and another digit, a blank or
// the line's end clears them. The other four convert one digit to an item: "X30" reads 3 and gives
// 2, "%B31" reads 3 and gives 1, and "\P79" reads 7 and gives 4. Only blanks part tokens, so
// "E0V0" sets the echo alone. The doubled backslash in the literals is a single one in the reply.
INSTANTIATE_TEST_SUITE_P(
    Tokens, StoredProfilesListing,
    testing::Values(
        FirstPage("EveryRowOff", "E0 V0 W2 X3 %B7 \\P7 &B0 &C1 &D2 &K3 &S1",
                  {.EchoOn = false,
                   .LongResultCodesOn = false,
                   .ConnectionReport = 2,
                   .ExtendedResult = 2,
                   .Bundle = 2,
                   .Protocol = 4,
                   .BlockControlOn = false,
                   .DcdAlwaysOn = false,
                   .DtrIgnored = false,
                   .FlowControlDisabled = false,
                   .DsrRemainsOn = false}),
        FirstPage("EveryRowOn", "E1 V1 W0 X1 %B0 \\P0 &B2 &C0 &D0 &K0 &S0",
                  {.EchoOn = true,
                   .LongResultCodesOn = true,
                   .ConnectionReport = 0,
                   .ExtendedResult = 0,
                   .Bundle = 0,
                   .Protocol = 0,
                   .BlockControlOn = true,
                   .DcdAlwaysOn = true,
                   .DtrIgnored = true,
                   .FlowControlDisabled = true,
                   .DsrRemainsOn = true}),
        FirstPage("OtherDigitsClear", "E2 V5 &B1 &C2 &D1 &K1 &S2",
                  {.EchoOn = false,
                   .LongResultCodesOn = false,
                   .BlockControlOn = false,
                   .DcdAlwaysOn = false,
                   .DtrIgnored = false,
                   .FlowControlDisabled = false,
                   .DsrRemainsOn = false}),
        FirstPage("OtherDigitsAreTheirItems", "W1 X2 %B1 \\P3",
                  {.ConnectionReport = 1, .ExtendedResult = 1, .Bundle = 1, .Protocol = 3}),
        FirstPage("BundleThreeIsEnabled", "%B3 X4", {.ExtendedResult = 3, .Bundle = 1}),
        FirstPage("BundleTwoAndProtocolFour", "%B2 \\P4", {.Bundle = 2, .Protocol = 4}),
        FirstPage("ItemsOutsideTheBoxes", "W3 X0 %B4 \\P5",
                  {.ConnectionReport = 3, .ExtendedResult = -1, .Bundle = 4, .Protocol = 5}),
        FirstPage("OnlyOneDigitIsRead", "X30 W12 %B31 \\P79",
                  {.ConnectionReport = 1, .ExtendedResult = 2, .Bundle = 1, .Protocol = 4}),
        FirstPage("OnlyOneCharacterIsReadBehindASwitch", "E1x &C0y", {.EchoOn = true, .DcdAlwaysOn = true}),
        FirstPage("UnnamedAndLowerCaseSkipped", "e0 v0 &c1 L1 M1 Q0 Y0 &G0 &Q5 %C1 \\N3 S00:000 %b1 \\p3 % & \\", {}),
        FirstPage("TabDoesNotSeparate", "E0\tV0 &B0", {.EchoOn = false, .BlockControlOn = false}),
        FirstPage("TokensRunTogetherAreOne", "E0V0", {.EchoOn = false}),
        FirstPage("SeveralBlanksSeparateLikeOne", "  E0     V0  ", {.EchoOn = false, .LongResultCodesOn = false}),
        FirstPage("EFollowedByABlankClears", "E V0", {.EchoOn = false, .LongResultCodesOn = false}),
        FirstPage("SwitchesEndingTheLineClear", "&C &B V0 E",
                  {.EchoOn = false, .LongResultCodesOn = false, .BlockControlOn = false, .DcdAlwaysOn = false}),
        FirstPage("TheLastOfARepeatedTokenCounts", "E1 W1 E0 W2", {.EchoOn = false, .ConnectionReport = 2}),
        FirstPage("ControlBytesOnly", "\t\x01 ", {})),
    ByCaseName());

// A value that is no digit ends the parse at its line; the tokens before it stay, and the
// second profile is not reached.
INSTANTIATE_TEST_SUITE_P(Failures, StoredProfilesListing,
                         testing::Values(FailingFirstPage("WFollowedByABlank", "E0 W X3", {.EchoOn = false}),
                                         FailingFirstPage("XWithASign", "V0 X+1 E0", {.LongResultCodesOn = false}),
                                         FailingFirstPage("XWithATab", "X\t1", {}),
                                         FailingFirstPage("BundleWithALetter", "E0 %BA", {.EchoOn = false}),
                                         FailingFirstPage("ProtocolWithALetter", "E0 \\PZ", {.EchoOn = false}),
                                         FailingFirstPage("WEndingTheLine", "V0 W", {.LongResultCodesOn = false}),
                                         FailingFirstPage("XEndingTheLine", "E0 X", {.EchoOn = false}),
                                         FailingFirstPage("BundleEndingTheLine", "E0 %B", {.EchoOn = false}),
                                         FailingFirstPage("ProtocolEndingTheLine", "E0 \\P", {.EchoOn = false}),
                                         ListingCase{"InTheSecondProfile",
                                                     {"STORED PROFILE 0:", "E0", "STORED PROFILE 1:", "V0 W", "E1"},
                                                     {.EchoOn = false},
                                                     {.LongResultCodesOn = false},
                                                     4}),
                         ByCaseName());

// Only a line that begins with "STORED PROFILE", in upper case, is a header, and the line
// right after it is the settings line of the next page in turn. Page 0 reads "E0" and page
// 1 "V0" where they are reached.
INSTANTIATE_TEST_SUITE_P(
    Headers, StoredProfilesListing,
    testing::Values(ListingCase{"NoHeader", {"ACTIVE PROFILE:", "E0 V0"}, {}, {}, AllRead},
                    FirstPage("OneHeaderFillsPageZeroOnly", "E0", {.EchoOn = false}),
                    ListingCase{"BothPages",
                                {"STORED PROFILE 0:", "E0", "", "STORED PROFILE 1:", "V0"},
                                {.EchoOn = false},
                                {.LongResultCodesOn = false},
                                AllRead},
                    ListingCase{"OnlyTheOrderCounts",
                                {"STORED PROFILE 1:", "E0", "STORED PROFILE 0:", "V0"},
                                {.EchoOn = false},
                                {.LongResultCodesOn = false},
                                AllRead},
                    ListingCase{"ExactlyTheWords", {"STORED PROFILE", "E0"}, {.EchoOn = false}, {}, AllRead},
                    ListingCase{"ShorterThanTheWords", {"STORED PROFIL", "E0"}, {}, {}, AllRead},
                    ListingCase{"BlankBeforeIsNoHeader", {" STORED PROFILE 0:", "E0"}, {}, {}, AllRead},
                    ListingCase{"LowerCaseIsNoHeader", {"Stored profile 0:", "E0"}, {}, {}, AllRead},
                    ListingCase{"SecondOfTwoHeadersIsASettingsLine",
                                {"STORED PROFILE 0:", "STORED PROFILE 1:", "E0", "STORED PROFILE 1:", "V0"},
                                {},
                                {.LongResultCodesOn = false},
                                AllRead},
                    ListingCase{"HeaderRightBeforeOk", {"STORED PROFILE 0:"}, {}, {}, AllRead},
                    // What a third page would get is not read at all, so a bad value there fails nothing.
                    ListingCase{"ThirdAndFourthHeadersAreNotRead",
                                {"STORED PROFILE 0:", "E0", "STORED PROFILE 1:", "V0", "STORED PROFILE 2:", "E1 W",
                                 "STORED PROFILE 3:", "E1 W"},
                                {.EchoOn = false},
                                {.LongResultCodesOn = false},
                                AllRead}),
    ByCaseName());
