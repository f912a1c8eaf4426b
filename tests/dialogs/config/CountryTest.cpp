// The country through the form: ComboBox9's items, their codes on the wire, and what the
// "+GCI: " answer leaves in the box and the log. How the answer reads is tested on the
// parser alone.

#include "platform/classlib/Exception.h"
#include "tests/support/Lines.h"
#include "tests/support/NamedCases.h"
#include "tests/support/NotebookFixture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Country {
    const char* name;
    std::uint8_t code;
    const char* hex;
};

// ComboBox9's items in their stored order, each with the modem's code for it.
const std::vector<Country> Countries{
    {"Austria", 0x0A, "0A"},        {"Belgium", 0x0F, "0F"},      {"Denmark", 0x31, "31"},
    {"Findland", 0x3C, "3C"},       {"France", 0x3D, "3D"},       {"Germany", 0x42, "42"},
    {"Greece", 0x46, "46"},         {"Ireland", 0x57, "57"},      {"Iceland", 0x52, "52"},
    {"Italy", 0x59, "59"},          {"Lichtenstein", 0x68, "68"}, {"Luxembourg", 0x69, "69"},
    {"Netherlands", 0x7B, "7B"},    {"Norway", 0x82, "82"},       {"Portugal", 0x8B, "8B"},
    {"Spain", 0xA0, "A0"},          {"Sweden", 0xA5, "A5"},       {"Switzerland", 0xA6, "A6"},
    {"United Kingdom", 0xB4, "B4"},
};

constexpr int France = 4;
constexpr int Germany = 5;
constexpr int Greece = 6;

} // namespace

class CountryTest : public NotebookFixture {};

TEST_F(CountryTest, EachCountryIsSentAsItsCodeAndReadBackAsTheSameItem)
{
    ASSERT_EQ(form->ComboBox9->Items().Count(), static_cast<std::int32_t>(Countries.size()));
    for (std::size_t item = 0; item < Countries.size(); ++item) {
        const Country& country = Countries[item];
        SCOPED_TRACE(country.name);
        ASSERT_EQ(form->ComboBox9->Items().Get(static_cast<std::int32_t>(item)), country.name);
        modem.ClearTranscript();
        form->ComboBox9->SetItemIndex(static_cast<std::int32_t>(item));

        form->SendCountryCode();
        EXPECT_EQ(modem.GetState().country, country.code);
        form->ComboBox9->SetItemIndex(-1);
        form->ReadCountryCode();

        EXPECT_EQ(CommandLines(), (Lines{std::string("AT+GCI=") + country.hex, "AT+GCI?"}));
        EXPECT_EQ(form->ComboBox9->ItemIndex(), static_cast<std::int32_t>(item));
    }
    EXPECT_EQ(Progress(), 2 * static_cast<std::int32_t>(Countries.size()));
}

TEST_F(CountryTest, ReadingAppendsTheWholeReplyToTheLogAndSelectsTheCountry)
{
    form->ListBox1->Items().Add("before");

    form->ReadCountryCode();

    EXPECT_EQ(Log(), (Lines{"before", "AT+GCI?", "+GCI: 42", "", "OK"}));
    EXPECT_EQ(form->ComboBox9->ItemIndex(), Germany);
    EXPECT_EQ(form->ComboBox9->Text(), "Germany");
    EXPECT_EQ(Progress(), 1);
}

TEST_F(CountryTest, SendingLogsTheReply)
{
    form->ComboBox9->SetItemIndex(Greece);

    form->SendCountryCode();

    EXPECT_EQ(Log(), (Lines{"AT+GCI=46", "", "OK"}));
    EXPECT_EQ(Progress(), 1);
}

TEST_F(CountryTest, WithoutACountryNothingIsSentButTheStepIsMade)
{
    form->SendCountryCode();
    // Anything the send had queued would reach the modem before this.
    TStringList reply;
    form->SendCommand("I0");
    form->ReadReply(reply);

    EXPECT_EQ(CommandLines(), (Lines{"ATI0"}));
    EXPECT_EQ(Log(), Lines{});
    EXPECT_EQ(Progress(), 1);
}

TEST_F(CountryTest, AnErrorToTheQueryKeepsTheSelection)
{
    form->ComboBox9->SetItemIndex(France);
    modem.AddFault(modemsim::Trigger::Command("+GCI?"), modemsim::Fault::Error());

    EXPECT_THROW(form->ReadCountryCode(), Exception);

    EXPECT_EQ(form->ComboBox9->ItemIndex(), France);
    EXPECT_EQ(Log(), (Lines{"ERROR"}));
    EXPECT_EQ(Progress(), 0);
}

TEST_F(CountryTest, AnErrorToTheSettingMakesNoStep)
{
    form->ComboBox9->SetItemIndex(France);
    modem.AddFault(modemsim::Trigger::Command("+GCI=3D"), modemsim::Fault::Error());

    EXPECT_THROW(form->SendCountryCode(), Exception);

    EXPECT_EQ(Log(), (Lines{"ERROR"}));
    EXPECT_EQ(Progress(), 0);
}

// A reply to "+GCI?" and the item it leaves selected; Greece is selected before.
struct AnswerCase : NamedCase {
    Lines reply;
    int item;
};

class CountryAnswer : public NotebookFixture, public testing::WithParamInterface<AnswerCase> {};

TEST_P(CountryAnswer, SelectsTheItemOfItsLastTwoUpperCaseHexDigits)
{
    const AnswerCase& c = GetParam();
    form->ComboBox9->SetItemIndex(Greece);
    AnswerWith("+GCI?", c.reply);

    form->ReadCountryCode();

    EXPECT_EQ(form->ComboBox9->ItemIndex(), c.item);
    if (c.item < 0) {
        EXPECT_EQ(form->ComboBox9->Text(), "");
    }
    EXPECT_EQ(Log(), c.reply);
    EXPECT_EQ(Progress(), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, CountryAnswer,
                         testing::Values(AnswerCase{"LowerCaseDigitSkipped", {"AT+GCI?", "+GCI: 3d", "OK"}, -1},
                                         AnswerCase{"NoAnswerLine", {"AT+GCI?", "OK"}, Greece}),
                         ByCaseName());
