// The MSN entries and local numbers through the form: their queries and commands on the
// wire, the control each value reaches, the option value as it is sent, and what each reply
// leaves in the log. How the lines of a reply read is tested on the parsers alone.

#include "platform/classlib/Exception.h"
#include "tests/support/Lines.h"
#include "tests/support/NamedCases.h"
#include "tests/support/NotebookFixture.h"

#include <string>
#include <vector>

namespace {

// MSN entry 2: Edit3, PC CheckBox3, TEL1 CheckBox11, TEL2 CheckBox19, Tone SpinEdit3.
struct MsnTwo {
    TNotebookDlg1& form;

    void Set(bool pc, bool tel1, bool tel2, int tone) const
    {
        form.CheckBox3->SetChecked(pc);
        form.CheckBox11->SetChecked(tel1);
        form.CheckBox19->SetChecked(tel2);
        form.SpinEdit3->SetValue(tone);
    }
    void Expect(bool pc, bool tel1, bool tel2, int tone) const
    {
        EXPECT_EQ(form.CheckBox3->Checked(), pc);
        EXPECT_EQ(form.CheckBox11->Checked(), tel1);
        EXPECT_EQ(form.CheckBox19->Checked(), tel2);
        EXPECT_EQ(form.SpinEdit3->Value(), tone);
    }
};

// Local number 2: digit SpinEdit17, TEL1 CheckBox27, TEL2 CheckBox33, Tone SpinEdit11.
struct LocalTwo {
    TNotebookDlg1& form;

    void Set(int digit, bool tel1, bool tel2, int tone) const
    {
        form.SpinEdit17->SetValue(digit);
        form.CheckBox27->SetChecked(tel1);
        form.CheckBox33->SetChecked(tel2);
        form.SpinEdit11->SetValue(tone);
    }
    void Expect(int digit, bool tel1, bool tel2, int tone) const
    {
        EXPECT_EQ(form.SpinEdit17->Value(), digit);
        EXPECT_EQ(form.CheckBox27->Checked(), tel1);
        EXPECT_EQ(form.CheckBox33->Checked(), tel2);
        EXPECT_EQ(form.SpinEdit11->Value(), tone);
    }
};

} // namespace

class NumbersTest : public NotebookFixture {};

TEST_F(NumbersTest, ReadingAnMsnEntryAsksNumberThenOptionsAndLogsEveryLineOfBothReplies)
{
    ASSERT_EQ(modem.GetState().msn[0].number, "5551234");
    ASSERT_EQ(modem.GetState().msn[0].options, 192);
    form->ReadMsn(0);

    EXPECT_EQ(CommandLines(), (Lines{"AT&Z*0?", "AT&Z*P0?"}));
    EXPECT_EQ(form->Edit1->Text(), "5551234");
    EXPECT_TRUE(form->CheckBox1->Checked());
    EXPECT_TRUE(form->CheckBox9->Checked());
    EXPECT_FALSE(form->CheckBox17->Checked());
    EXPECT_EQ(form->SpinEdit1->Value(), 1);
    EXPECT_EQ(Log(), (Lines{"AT&Z*0?", "5551234", "", "OK", "AT&Z*P0?", "192", "", "OK"}));
    EXPECT_EQ(Progress(), 1);
}

TEST_F(NumbersTest, ReadingALocalNumberAsksDigitThenOptionsAndLogsEveryLineOfBothReplies)
{
    ASSERT_EQ(modem.GetState().localNumbers[1].digit, 2);
    ASSERT_EQ(modem.GetState().localNumbers[1].options, 33);
    form->ReadLocalNumber(1);

    EXPECT_EQ(CommandLines(), (Lines{"AT&Z#1?", "AT&Z#P1?"}));
    EXPECT_EQ(form->SpinEdit16->Value(), 2);
    EXPECT_FALSE(form->CheckBox26->Checked());
    EXPECT_TRUE(form->CheckBox32->Checked());
    EXPECT_EQ(form->SpinEdit10->Value(), 2);
    EXPECT_EQ(Log(), (Lines{"AT&Z#1?", "2", "", "OK", "AT&Z#P1?", "33", "", "OK"}));
    EXPECT_EQ(Progress(), 1);
}

// An option line as the modem may send it, and what it leaves on MSN entry 2. Every
// control starts in the opposite state, so each one is seen to be written; presetTone
// tells a tone that was set from one that was left alone.
struct MsnOptionCase : NamedCase {
    std::string line;
    int presetTone;
    bool pc, tel1, tel2;
    int tone;
};

class MsnOptionLine : public NotebookFixture, public testing::WithParamInterface<MsnOptionCase> {};

TEST_P(MsnOptionLine, SetsEachFlagFromItsBitAndTheToneFromTheLowBits)
{
    const MsnOptionCase& c = GetParam();
    const MsnTwo entry{*form};
    entry.Set(!c.pc, !c.tel1, !c.tel2, c.presetTone);
    AnswerWith("&Z*P2?", {"AT&Z*P2?", c.line, "", "OK"});

    form->ReadMsn(2);

    entry.Expect(c.pc, c.tel1, c.tel2, c.tone);
    EXPECT_EQ(Progress(), 1);
}

INSTANTIATE_TEST_SUITE_P(Values, MsnOptionLine,
                         testing::Values(MsnOptionCase{"PcTel2Tone2", "161", 3, true, false, true, 2},
                                         MsnOptionCase{"AllBitsTone4LeavesTone", "255", 2, true, true, true, 2}),
                         ByCaseName());

struct LocalLineCase : NamedCase {
    std::string numberLine;
    std::string optionLine;
    int digit;
    bool tel1, tel2;
    int tone;
};

class LocalNumberLines : public NotebookFixture, public testing::WithParamInterface<LocalLineCase> {};

TEST_P(LocalNumberLines, SetDigitAndOptions)
{
    const LocalLineCase& c = GetParam();
    const LocalTwo entry{*form};
    entry.Set(5, !c.tel1, !c.tel2, c.tone == 2 ? 3 : 2);
    AnswerWith("&Z#2?", {"AT&Z#2?", c.numberLine, "", "OK"});
    AnswerWith("&Z#P2?", {"AT&Z#P2?", c.optionLine, "", "OK"});

    form->ReadLocalNumber(2);

    entry.Expect(c.digit, c.tel1, c.tel2, c.tone);
    EXPECT_EQ(Progress(), 1);
}

INSTANTIATE_TEST_SUITE_P(Values, LocalNumberLines,
                         testing::Values(LocalLineCase{"Bit7HasNoEffect", "7", "226", 7, true, true, 3},
                                         LocalLineCase{"TwelveLeavesDigit", "12", "0", 5, false, false, 1}),
                         ByCaseName());

// Each value line reaches the control in turn; the last one, outside the range, is ignored.
TEST_F(NumbersTest, EveryValueLineIsAppliedInTurn)
{
    form->SpinEdit17->SetValue(5);
    AnswerWith("&Z#2?", {"AT&Z#2?", "7", "AT&Z#2?", "12", "OK"});

    form->ReadLocalNumber(2);

    EXPECT_EQ(form->SpinEdit17->Value(), 7);
    EXPECT_EQ(Progress(), 1);
}

// A value that does not convert fails the read at that line: the log holds the reply up
// to the bad line and no further, that reply sets no control, and no step is made.
struct BadValueCase : NamedCase {
    std::string command;
    std::string line;
    bool numberQuery; // the first of the entry's two queries
};

class BadValueLine : public NotebookFixture, public testing::WithParamInterface<BadValueCase> {};

TEST_P(BadValueLine, FailsWithConvertErrorAndLogsUpToTheBadLine)
{
    const BadValueCase& c = GetParam();
    const LocalTwo local{*form};
    local.Set(5, false, true, 2);
    const MsnTwo msn{*form};
    msn.Set(false, true, false, 2);
    AnswerWith(c.command, {"AT" + c.command, c.line, "", "OK"});
    const bool isMsn = c.command.starts_with("&Z*");

    EXPECT_THROW(isMsn ? form->ReadMsn(2) : form->ReadLocalNumber(2), EConvertError);

    Lines expected;
    if (!c.numberQuery) {
        const std::string numberQuery = isMsn ? "AT&Z*2?" : "AT&Z#2?";
        const std::string value =
            isMsn ? modem.GetState().msn[2].number : std::to_string(modem.GetState().localNumbers[2].digit);
        expected = {numberQuery, value, "", "OK"};
    }
    expected.push_back("AT" + c.command);
    expected.push_back(c.line);
    EXPECT_EQ(Log(), expected);
    if (c.numberQuery) {
        EXPECT_EQ(CommandLines().size(), 1U) << "the option query follows a failed number line";
        local.Expect(5, false, true, 2);
    } else if (isMsn) {
        msn.Expect(false, true, false, 2);
        EXPECT_EQ(form->Edit3->Text(), modem.GetState().msn[2].number) << "the number read first stays";
    } else {
        local.Expect(modem.GetState().localNumbers[2].digit, false, true, 2);
    }
    EXPECT_EQ(Progress(), 0);
}

INSTANTIATE_TEST_SUITE_P(Values, BadValueLine,
                         testing::Values(BadValueCase{"MsnOptionLetters", "&Z*P2?", "16a", false},
                                         BadValueCase{"LocalOptionLetters", "&Z#P2?", "x", false},
                                         BadValueCase{"LocalDigitWithTab", "&Z#2?", "\t7", true}),
                         ByCaseName());

// The value lines before the failing one have reached their controls.
TEST_F(NumbersTest, AValueBeforeAFailingLineStaysApplied)
{
    const LocalTwo entry{*form};
    entry.Set(5, true, false, 1);
    AnswerWith("&Z#P2?", {"AT&Z#P2?", "33", "AT&Z#P2?", "x", "", "OK"});

    EXPECT_THROW(form->ReadLocalNumber(2), EConvertError);

    entry.Expect(modem.GetState().localNumbers[2].digit, false, true, 2);
    EXPECT_EQ(Log().back(), "x");
    EXPECT_EQ(Progress(), 0);
}

// The number line goes into the edit as it stands.
struct NumberLineCase : NamedCase {
    Lines reply;
    std::string number;
};

class MsnNumberLine : public NotebookFixture, public testing::WithParamInterface<NumberLineCase> {};

TEST_P(MsnNumberLine, IsTakenUnchangedAndOnlyAfterAnUpperCaseEcho)
{
    const NumberLineCase& c = GetParam();
    form->Edit3->SetText("before");
    AnswerWith("&Z*2?", c.reply);

    form->ReadMsn(2);

    EXPECT_EQ(form->Edit3->Text(), c.number);
    Lines expected = c.reply;
    for (const std::string& line : Lines{"AT&Z*P2?", std::to_string(modem.GetState().msn[2].options), "", "OK"}) {
        expected.push_back(line);
    }
    EXPECT_EQ(Log(), expected);
    EXPECT_EQ(Progress(), 1);
}

INSTANTIATE_TEST_SUITE_P(Values, MsnNumberLine,
                         testing::Values(NumberLineCase{"BlanksKept", {"AT&Z*2?", " 555 12 ", "", "OK"}, " 555 12 "},
                                         NumberLineCase{"LowerCaseEcho", {"at&z*2?", "555", "OK"}, "before"},
                                         NumberLineCase{
                                             "TheLastValueCounts", {"AT&Z*2?", "111", "AT&Z*2?", "222", "OK"}, "222"}),
                         ByCaseName());

// What the controls of an entry send as its option value.
struct OptionWriteCase : NamedCase {
    bool msn;
    bool pc, tel1, tel2;
    int tone;
    int value;
};

class OptionValueWrite : public NotebookFixture, public testing::WithParamInterface<OptionWriteCase> {};

TEST_P(OptionValueWrite, SendsFlagWeightsAndToneMinusOne)
{
    const OptionWriteCase& c = GetParam();
    if (c.msn) {
        form->Edit3->SetText("777");
        MsnTwo{*form}.Set(c.pc, c.tel1, c.tel2, c.tone);
        form->SendMsn(2);
        EXPECT_EQ(CommandLines(), (Lines{"AT&Z*2=777", "AT&Z*P2=" + std::to_string(c.value)}));
        EXPECT_EQ(modem.GetState().msn[2].options, c.value);
    } else {
        form->SpinEdit19->SetValue(8);
        form->CheckBox29->SetChecked(c.tel1);
        form->CheckBox35->SetChecked(c.tel2);
        form->SpinEdit13->SetValue(c.tone);
        form->SendLocalNumber(4);
        EXPECT_EQ(CommandLines(), (Lines{"AT&Z#4=8", "AT&Z#P4=" + std::to_string(c.value)}));
        EXPECT_EQ(modem.GetState().localNumbers[4].digit, 8);
        EXPECT_EQ(modem.GetState().localNumbers[4].options, c.value);
    }
    EXPECT_EQ(Progress(), 1);
}

INSTANTIATE_TEST_SUITE_P(Values, OptionValueWrite,
                         testing::Values(OptionWriteCase{"MsnPcTel2Tone2", true, true, false, true, 2, 161},
                                         OptionWriteCase{"MsnEverything", true, true, true, true, 3, 226},
                                         OptionWriteCase{"MsnNothingTone1", true, false, false, false, 1, 0},
                                         OptionWriteCase{"LocalTel1Tone3", false, false, true, false, 3, 66},
                                         OptionWriteCase{"LocalEverything", false, false, true, true, 3, 98},
                                         OptionWriteCase{"LocalNothingTone1", false, false, false, false, 1, 0}),
                         ByCaseName());

TEST_F(NumbersTest, SendingAnMsnEntryLogsBothRepliesInOrder)
{
    form->Edit2->SetText("5551235");
    form->CheckBox2->SetChecked(true);
    form->SpinEdit2->SetValue(2);

    form->SendMsn(1);

    EXPECT_EQ(Log(), (Lines{"AT&Z*1=5551235", "", "OK", "AT&Z*P1=129", "", "OK"}));
}

TEST_F(NumbersTest, AnEmptyNumberTextSendsNothingAfterTheEqualsSign)
{
    form->SendMsn(3);

    EXPECT_EQ(CommandLines(), (Lines{"AT&Z*3=", "AT&Z*P3=0"}));
    EXPECT_EQ(modem.GetState().msn[3].number, "");
}

TEST_F(NumbersTest, ANumberTextGoesOutUnchangedButForUpperCase)
{
    form->Edit4->SetText(" 0711 x12#");

    form->SendMsn(3);

    EXPECT_EQ(CommandLines().at(0), "AT&Z*3= 0711 X12#");
}

TEST_F(NumbersTest, AnErrorToTheNumberCommandStopsTheEntryBeforeItsOptions)
{
    form->Edit2->SetText("42");
    modem.AddFault(modemsim::Trigger::Command("&Z*1=42"), modemsim::Fault::Error());

    EXPECT_THROW(form->SendMsn(1), Exception);

    EXPECT_EQ(CommandLines(), (Lines{"AT&Z*1=42"}));
    EXPECT_EQ(Log(), (Lines{"ERROR"}));
    EXPECT_EQ(Progress(), 0);
}

TEST_F(NumbersTest, AnErrorToTheOptionQueryKeepsTheNumberAndMakesNoStep)
{
    modem.AddFault(modemsim::Trigger::Command("&Z*P0?"), modemsim::Fault::Error());

    EXPECT_THROW(form->ReadMsn(0), Exception);

    EXPECT_EQ(form->Edit1->Text(), "5551234");
    EXPECT_FALSE(form->CheckBox1->Checked());
    EXPECT_EQ(Log(), (Lines{"AT&Z*0?", "5551234", "", "OK", "ERROR"}));
    EXPECT_EQ(Progress(), 0);
}
