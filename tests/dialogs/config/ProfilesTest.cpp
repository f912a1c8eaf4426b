// The two stored profiles through the form: the profile command built from a page, the
// "&V0" listing read into the controls of both pages and the log, and the send that stores
// them in the modem. How a listing's lines and tokens read is tested on the parser alone.

#include "platform/classlib/Exception.h"
#include "tests/support/Lines.h"
#include "tests/support/NamedCases.h"
#include "tests/support/NotebookFixture.h"
#include "tools/modemsim/Listing.h"

#include <string>
#include <vector>

namespace {

// Every check box of page p to checked, every combo box to item.
void SetPage(TNotebookDlg1& form, int p, bool checked, int item)
{
    for (int box = 37; box <= 49; box += 2) {
        form.SetCheckBox(box + p, checked);
    }
    for (int combo = 1; combo <= 7; combo += 2) {
        form.SetComboBox(combo + p, item);
    }
}

// The eleven settings the notebook handles, as the modem holds them.
Lines Settings(const modemsim::Profile& profile)
{
    return {"E" + std::to_string(profile.echo),          "V" + std::to_string(profile.verbose),
            "W" + std::to_string(profile.connectReport), "X" + std::to_string(profile.extendedResult),
            "%B" + std::to_string(profile.bundle),       "\\P" + std::to_string(profile.protocol),
            "&B" + std::to_string(profile.blockControl), "&C" + std::to_string(profile.dcd),
            "&D" + std::to_string(profile.dtr),          "&K" + std::to_string(profile.flowControl),
            "&S" + std::to_string(profile.dsr)};
}

// A page with every box checked and item 0 in every combo box.
const std::string CheckedFirstItems = "E1V1W0X1%B0\\P0&B2&C0&D0&K0&S0";

} // namespace

class ProfilesTest : public NotebookFixture {
protected:
    void ListingWith(const Lines& lines)
    {
        Lines reply{"AT&V0"};
        reply.insert(reply.end(), lines.begin(), lines.end());
        reply.push_back("OK");
        AnswerWith("&V0", reply);
    }
};

struct BuildCase : NamedCase {
    int profile;
    bool checked;
    int connectionReport, extendedResult, protocol, bundle;
    std::string command;
};

class ProfileCommand : public NotebookFixture, public testing::WithParamInterface<BuildCase> {};

TEST_P(ProfileCommand, CarriesTheElevenSettingsOfItsOwnPageInTokenOrder)
{
    const BuildCase& c = GetParam();
    // The other page holds the opposite, so a control of the wrong page shows.
    SetPage(*form, 1 - c.profile, !c.checked, 2);
    for (int box = 37; box <= 49; box += 2) {
        form->SetCheckBox(box + c.profile, c.checked);
    }
    form->SetComboBox(1 + c.profile, c.connectionReport);
    form->SetComboBox(3 + c.profile, c.extendedResult);
    form->SetComboBox(5 + c.profile, c.protocol);
    form->SetComboBox(7 + c.profile, c.bundle);

    EXPECT_EQ(form->BuildProfileCommand(c.profile), c.command);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ProfileCommand,
    testing::Values(BuildCase{"ClearFirstItems", 0, false, 0, 0, 0, 0, "E0V0W0X1%B0\\P0&B0&C1&D2&K3&S1"},
                    BuildCase{"ClearNothingChosen", 1, false, -1, -1, -1, -1, "E0V0W-1X0%B-1\\P-1&B0&C1&D2&K3&S1"},
                    BuildCase{"CheckedLastItems", 1, true, 2, 3, 4, 2, "E1V1W2X4%B7\\P7&B2&C0&D0&K0&S0"},
                    BuildCase{"MiddleItems", 0, true, 1, 1, 3, 1, "E1V1W1X2%B3\\P3&B2&C0&D0&K0&S0"},
                    BuildCase{"ProtocolBelowFour", 0, false, 2, 2, 2, 0, "E0V0W2X3%B0\\P2&B0&C1&D2&K3&S1"}),
    ByCaseName());

TEST_F(ProfilesTest, AListingReadIntoBothPagesIsStoredBackUnchanged)
{
    const modemsim::State original = modem.GetState();
    ASSERT_NE(Settings(original.stored[0]), Settings(original.stored[1]));

    form->ReadStoredProfiles();

    Lines listing{"AT&V0"};
    for (const std::string& line : modemsim::Listing(original)) {
        listing.push_back(line);
    }
    listing.push_back("");
    listing.push_back("OK");
    EXPECT_EQ(Log(), listing);
    EXPECT_EQ(Progress(), 1);

    modemsim::State factory = original;
    factory.stored = {modemsim::Profile{}, modemsim::Profile{}};
    modem.SetState(factory);
    modem.ClearTranscript();
    form->SendProfile(0);
    form->SendProfile(1);

    const modemsim::State stored = modem.GetState();
    EXPECT_EQ(Settings(stored.stored[0]), Settings(original.stored[0]));
    EXPECT_EQ(Settings(stored.stored[1]), Settings(original.stored[1]));
    EXPECT_EQ(CommandLines(), (Lines{"AT" + form->BuildProfileCommand(0).str(), "AT&W0", "ATV1E1",
                                     "AT" + form->BuildProfileCommand(1).str(), "AT&W1", "ATV1E1"}));
    EXPECT_EQ(Progress(), 3);
}

TEST_F(ProfilesTest, TheRepliesToTheProfileAndToStoringAreLoggedRawWhateverTheySay)
{
    const std::string command = "E0V0W-1X0%B-1\\P-1&B0&C1&D2&K3&S1";
    modem.AddFault(modemsim::Trigger::Command(command), modemsim::Fault::Raw("AT" + command + "\r4\r"));
    modem.AddFault(modemsim::Trigger::Command("&W1"), modemsim::Fault::Raw("ERROR\r\n"));

    form->SendProfile(1);

    EXPECT_EQ(CommandLines(), (Lines{"AT" + command, "AT&W1", "ATV1E1"}));
    EXPECT_EQ(Log(), (Lines{"AT" + command, "4", "ERROR", "ATV1E1", "", "OK"}));
    EXPECT_EQ(Progress(), 1);
}

TEST_F(ProfilesTest, AnErrorToTurningEchoBackOnFailsBeforeTheStep)
{
    // A profile that keeps the modem's echo and verbose results on, so the refusal is a line.
    SetPage(*form, 0, true, 0);
    modem.AddFault(modemsim::Trigger::Command("V1E1"), modemsim::Fault::Error());

    EXPECT_THROW(form->SendProfile(0), Exception);

    EXPECT_EQ(Log(), (Lines{"AT" + CheckedFirstItems, "", "OK", "AT&W0", "", "OK", "ERROR"}));
    EXPECT_EQ(Progress(), 0);
}

// One settings line under the first header, read into page 0, which starts with every box
// checked and item 0 chosen; the page's profile command shows what it holds afterwards.
struct TokenCase : NamedCase {
    std::string line;
    std::string command;
};

class SettingsLine : public ProfilesTest, public testing::WithParamInterface<TokenCase> {};

TEST_P(SettingsLine, SetsTheControlsItsTokensName)
{
    const TokenCase& c = GetParam();
    SetPage(*form, 0, true, 0);
    ListingWith({"STORED PROFILE 0:", c.line});

    form->ReadStoredProfiles();

    EXPECT_EQ(form->BuildProfileCommand(0), c.command);
    EXPECT_EQ(Progress(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, SettingsLine,
    testing::Values(TokenCase{"EveryRow", "E0 V0 W2 X3 %B7 \\P7 &B0 &C1 &D2 &K3 &S1", "E0V0W2X3%B7\\P7&B0&C1&D2&K3&S1"},
                    TokenCase{"ItemsOutsideTheBoxesClearThem", "W3 X0 %B4 \\P5", "E1V1W-1X0%B-1\\P-1&B2&C0&D0&K0&S0"}),
    ByCaseName());

// A value that is no digit ends the read at once: what came before it stays, the rest of the
// line and of the reply is not applied, and the log ends at the failing line.
class BadSettingsLine : public ProfilesTest, public testing::WithParamInterface<TokenCase> {};

TEST_P(BadSettingsLine, FailsWithConvertErrorKeepingTheEarlierTokens)
{
    const TokenCase& c = GetParam();
    SetPage(*form, 0, true, 0);
    SetPage(*form, 1, true, 0);
    ListingWith({"STORED PROFILE 0:", c.line, "STORED PROFILE 1:", "E0 V0"});

    EXPECT_THROW(form->ReadStoredProfiles(), EConvertError);

    EXPECT_EQ(form->BuildProfileCommand(0), c.command);
    EXPECT_EQ(form->BuildProfileCommand(1), CheckedFirstItems);
    EXPECT_EQ(Log(), (Lines{"AT&V0", "STORED PROFILE 0:", c.line}));
    EXPECT_EQ(Progress(), 0);
}

INSTANTIATE_TEST_SUITE_P(Tokens, BadSettingsLine,
                         testing::Values(TokenCase{"WFollowedByABlank", "E0 W X3", "E0V1W0X1%B0\\P0&B2&C0&D0&K0&S0"}),
                         ByCaseName());

// Which line is a profile's settings line: only the one right after a header, and only a
// line that begins with "STORED PROFILE" in upper case is a header. Page 0 then reads
// "E0" and page 1 "V0"; both start with every box checked and item 0 chosen.
struct HeaderCase : NamedCase {
    Lines lines;
    bool profile0Read;
    bool profile1Read;
};

class ListingHeaders : public ProfilesTest, public testing::WithParamInterface<HeaderCase> {};

TEST_P(ListingHeaders, GiveTheSettingsLinesInOrder)
{
    const HeaderCase& c = GetParam();
    SetPage(*form, 0, true, 0);
    SetPage(*form, 1, true, 0);
    ListingWith(c.lines);

    form->ReadStoredProfiles();

    EXPECT_EQ(form->BuildProfileCommand(0), c.profile0Read ? "E0V1W0X1%B0\\P0&B2&C0&D0&K0&S0" : CheckedFirstItems);
    EXPECT_EQ(form->BuildProfileCommand(1), c.profile1Read ? "E1V0W0X1%B0\\P0&B2&C0&D0&K0&S0" : CheckedFirstItems);
    Lines logged{"AT&V0"};
    logged.insert(logged.end(), c.lines.begin(), c.lines.end());
    logged.push_back("OK");
    EXPECT_EQ(Log(), logged);
    EXPECT_EQ(Progress(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, ListingHeaders,
    testing::Values(HeaderCase{"NoHeader", {"ACTIVE PROFILE:", "E0 V0"}, false, false},
                    HeaderCase{"OneHeaderFillsPageZeroOnly", {"STORED PROFILE 0:", "E0"}, true, false},
                    HeaderCase{"BothPages", {"STORED PROFILE 0:", "E0", "", "STORED PROFILE 1:", "V0"}, true, true}),
    ByCaseName());

TEST_F(ProfilesTest, SettingsAfterAThirdHeaderChangeNoControlAtAll)
{
    SetPage(*form, 0, true, 0);
    SetPage(*form, 1, true, 0);
    form->ComboBox9->SetItemIndex(5);
    // What a third or fourth profile would write lands on page 0's and page 1's other
    // settings and on the country box, if anywhere; a lone W would fail the read.
    const std::string everything = "E0 V0 W2 X4 %B7 \\P7 &B0 &C1 &D2 &K3 &S1 W";
    ListingWith({"STORED PROFILE 0:", "E0", "STORED PROFILE 1:", "V0", "STORED PROFILE 2:", everything,
                 "STORED PROFILE 3:", everything});

    form->ReadStoredProfiles();

    EXPECT_EQ(form->BuildProfileCommand(0), "E0V1W0X1%B0\\P0&B2&C0&D0&K0&S0");
    EXPECT_EQ(form->BuildProfileCommand(1), "E1V0W0X1%B0\\P0&B2&C0&D0&K0&S0");
    EXPECT_EQ(form->ComboBox9->ItemIndex(), 5);
    EXPECT_EQ(Log().size(), 10U);
    EXPECT_EQ(Progress(), 1);
}

TEST_F(ProfilesTest, AnErrorToTheListingChangesNothingAndLogsOnlyTheErrorLine)
{
    SetPage(*form, 0, true, 0);
    modem.AddFault(modemsim::Trigger::Command("&V0"), modemsim::Fault::Error());

    EXPECT_THROW(form->ReadStoredProfiles(), Exception);

    EXPECT_EQ(form->BuildProfileCommand(0), CheckedFirstItems);
    EXPECT_EQ(Log(), (Lines{"ERROR"}));
    EXPECT_EQ(Progress(), 0);
}
