#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "link/Unit4.h"
#include "tests/support/Lines.h"
#include "tests/support/ModemOnCom.h"
#include "tests/support/NamedCases.h"
#include "tests/support/Raised.h"
#include "tests/support/WaitUntil.h"

#include <QTimer>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using modemsim::Fault;
using modemsim::Trigger;

// The notebook form on a port whose modem is the simulated one.
class Exchange : public ModemOnCom {
protected:
    void SetUp() override
    {
        ModemOnCom::SetUp();
        OpenPort();
        form = std::make_unique<TNotebookDlg1>(nullptr);
    }

    TStrings& Log() { return form->ListBox1->Items(); }

    std::unique_ptr<TNotebookDlg1> form;
};

TEST_F(Exchange, ReplyHoldsEveryLineUpToOkAsReceived)
{
    TStringList reply;
    reply.Add("from the command before");
    form->SendCommand("&z*0?");
    form->ReadReply(reply);
    EXPECT_EQ(LinesOf(reply), (Lines{"AT&Z*0?", "5551234", "", "OK"}));
    EXPECT_EQ(BytesReceived(), "AT&Z*0?\r");
    EXPECT_EQ(Log().Count(), 0) << "collecting a reply logs nothing";
}

TEST_F(Exchange, LoggedRepliesFollowEachOtherLineByLineWhileTheWindowKeepsRunning)
{
    modem.AddFault(Trigger::Command("I0"), Fault::Delay(150ms));
    bool windowRan = false;
    QTimer::singleShot(0, [&] { windowRan = true; });
    form->SendCommand("&Z*0?");
    form->LogReply();
    form->SendCommand("I0");
    form->LogReply();
    EXPECT_EQ(LinesOf(Log()), (Lines{"AT&Z*0?", "5551234", "", "OK", "ATI0", "ZEFRA2-ISDN-TA", "", "OK"}));
    EXPECT_TRUE(windowRan);
}

struct ReplyCase : NamedCase {
    std::string raw;
    Lines lines;
};

class OkLine : public Exchange, public testing::WithParamInterface<ReplyCase> {};

TEST_P(OkLine, EndsTheReplyAndIsLoggedAsReceived)
{
    modem.AddFault(Trigger::Command("&V0"), Fault::Raw(GetParam().raw));
    form->SendCommand("&V0");
    form->LogReply();
    EXPECT_EQ(LinesOf(Log()), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    TNotebookDlg1, OkLine,
    testing::Values(ReplyCase{"LowerCase", "AT&V0\rok\r\n", {"AT&V0", "ok"}},
                    ReplyCase{"MixedCase", "AT&V0\rE1 V1\r\noK\r", {"AT&V0", "E1 V1", "oK"}},
                    ReplyCase{"Blanks", "AT&V0\r   OK  \r\n", {"AT&V0", "   OK  "}},
                    ReplyCase{"ControlBytes", "AT&V0\r\x01\x02\tOK\x1b\x1f\r\n", {"AT&V0", "\x01\x02\tOK\x1b\x1f"}},
                    ReplyCase{"WithoutEcho", "OK\r\n", {"OK"}}),
    ByCaseName());

class NotAnOkLine : public Exchange, public testing::WithParamInterface<ReplyCase> {};

TEST_P(NotAnOkLine, LeavesTheReplyOpenUntilItsBudgetIsSpent)
{
    modem.AddFault(Trigger::Command("&V0"), Fault::Raw(GetParam().raw));
    TStringList reply;
    form->SendCommand("&V0");
    EXPECT_EQ(Raised([&] { form->ReadReply(reply); }), "Timeout");
    EXPECT_EQ(LinesOf(reply), GetParam().lines);
    EXPECT_EQ(Log().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(TNotebookDlg1, NotAnOkLine,
                         testing::Values(ReplyCase{"MoreLetters", "AT&V0\rOKAY\r\n", {"AT&V0", "OKAY"}},
                                         ReplyCase{"BlankInside", "AT&V0\rO K\r\n", {"AT&V0", "O K"}},
                                         ReplyCase{"Punctuation", "AT&V0\rOK.\r\n", {"AT&V0", "OK."}},
                                         // DEL is above 32, so trimming leaves it.
                                         ReplyCase{"Delete", "AT&V0\r\x7fOK\r\n", {"AT&V0", "\x7fOK"}},
                                         ReplyCase{"Nothing", "", {}}),
                         ByCaseName());

TEST_F(Exchange, NumericResultCodeLeavesTheReplyOpen)
{
    modemsim::State state = modem.GetState();
    state.active.verbose = 0;
    modem.SetState(state);
    TStringList reply;
    form->SendCommand("I1");
    EXPECT_EQ(Raised([&] { form->ReadReply(reply); }), "Timeout");
    ASSERT_GT(reply.Count(), 0);
    EXPECT_EQ(reply.Get(0), "ATI1");
    EXPECT_EQ(reply.Get(reply.Count() - 1), "0");
}

TEST_F(Exchange, ErrorEndsTheExchangeAndOnlyItsLineIsLogged)
{
    Log().Add("earlier");
    TStringList reply;
    form->SendCommand("+GCI=ZZ");
    EXPECT_EQ(Raised([&] { form->ReadReply(reply); }), "Error");
    EXPECT_EQ(LinesOf(reply), (Lines{"AT+GCI=ZZ", "", "ERROR"}));
    EXPECT_EQ(LinesOf(Log()), (Lines{"earlier", "ERROR"}));
}

TEST_F(Exchange, LoggedReplyEndingInErrorLeavesOnlyThatLineAsReceived)
{
    modem.AddFault(Trigger::Command("&Z*1=5"), Fault::Raw("AT&Z*1=5\r\r\n  ErRoR \r\n"));
    form->SendCommand("&Z*1=5");
    EXPECT_EQ(Raised([&] { form->LogReply(); }), "Error");
    EXPECT_EQ(LinesOf(Log()), (Lines{"  ErRoR "}));
}

TEST_F(Exchange, LinesThatKeepComingDoNotExtendTheBudget)
{
    // At 1200 bit/s the 151 lines take 2.5 seconds to arrive, far beyond the budget.
    std::string raw = "ATI0\r";
    for (int i = 0; i < 150; ++i) {
        raw += "L\r";
    }
    modem.AddFault(Trigger::Command("I0"), Fault::Raw(raw));
    modem.SetPacing(1200);
    TStringList reply;
    form->SendCommand("I0");
    EXPECT_EQ(Raised([&] { form->ReadReply(reply); }), "Timeout");
    ASSERT_GT(reply.Count(), 0);
    EXPECT_EQ(reply.Get(0), "ATI0");
    EXPECT_LT(reply.Count(), 100) << "the budget was renewed by the arriving lines";
}

// The window is let run while the reply is awaited, not only while the command goes out:
// here the writer has taken the command before the reply is awaited, so its wait has no pass.
TEST_F(Exchange, WindowMessagesAreHandledWhileTheReplyIsAwaited)
{
    modem.AddFault(Trigger::Command("I0"), Fault::Delay(150ms));
    form->SendCommand("I0");
    ASSERT_TRUE(modem.WaitForCommandLines(1, 5s));
    bool windowRan = false;
    QTimer::singleShot(0, [&] { windowRan = true; });
    TStringList reply;
    form->ReadReply(reply);
    EXPECT_TRUE(windowRan);
}

// The reply's budget starts once the writer has taken the command. Here the writer first has
// a ring's worth of other bytes to send, which the modem ignores, and the window works for a
// second while the writer does; the modem never answers. The budget, counted from the end of
// the writer's wait, cannot have run out before a whole budget after the window's work: one
// counted from the call would run out a second earlier. However slow the machine, the
// writer has the whole budget for its bytes.
TEST_F(Exchange, ReplyBudgetCountsFromTheEndOfTheWritersWait)
{
    ReplyTimeout = EncodeTime(0, 0, 10, 0);
    const std::string filler(252, 'X');
    modem.AddFault(Trigger::Command(filler), Fault::NoAnswer());
    modem.AddFault(Trigger::Command("I0"), Fault::NoAnswer());
    for (int frame = 0; frame < 15; ++frame) {
        ModemConnection->SendCommand(filler);
    }
    bool writerBusy = false;
    TDateTime windowDone = 0;
    QTimer::singleShot(0, [&] {
        writerBusy = !ModemConnection->OutputEmpty();
        // The window's own work, which the budget must not count.
        std::this_thread::sleep_for(1s);
        windowDone = Now();
    });
    TStringList reply;
    form->SendCommand("I0");
    EXPECT_EQ(Raised([&] { form->ReadReply(reply); }), "Timeout");
    const TDateTime gaveUp = Now();
    EXPECT_TRUE(writerBusy) << "the window ran only after the writer's wait";
    EXPECT_GE(gaveUp - windowDone, ReplyTimeout) << "the budget began before the writer's wait ended";
}

// A budget that has run out when the line is read still lets that line count, as long as it
// had fully arrived: the verdict on the line comes before the time test.
struct LastLineCase : NamedCase {
    std::string raw;
    std::string raised;
};

class LineReadAsTheBudgetEnds : public Exchange, public testing::WithParamInterface<LastLineCase> {};

TEST_P(LineReadAsTheBudgetEnds, StillCounts)
{
    modem.AddFault(Trigger::Command("&W0"), Fault::Raw(GetParam().raw));
    const std::uint64_t before = ModemConnection->InThread->BytesMovedIn();
    form->SendCommand("&W0");
    ASSERT_TRUE(
        WaitUntil([&] { return ModemConnection->InThread->BytesMovedIn() >= before + GetParam().raw.size(); }, 5s))
        << "the reply did not reach the reader's ring";
    ASSERT_TRUE(ModemConnection->OutputEmpty());
    // Spent by the time the first line has been read.
    ReplyTimeout = 1e-15L;
    TStringList reply;
    EXPECT_EQ(Raised([&] { form->ReadReply(reply); }), GetParam().raised);
    EXPECT_EQ(LinesOf(reply), (Lines{GetParam().raw.substr(0, GetParam().raw.size() - 2)}));
}

INSTANTIATE_TEST_SUITE_P(TNotebookDlg1, LineReadAsTheBudgetEnds,
                         testing::Values(LastLineCase{"Ok", "OK\r\n", ""}, LastLineCase{"Error", "ERROR\r\n", "Error"}),
                         ByCaseName());

TEST_F(Exchange, CommandThatNeverLeavesRunsOutOfTheWritersBudget)
{
    modem.Unplug();
    // The line is cut on the modem's own thread; until the port has seen it, the writer could
    // still hand the command to the device.
    ASSERT_TRUE(WaitUntil([] { return ModemConnection->DeviceGone(); }, 5s));
    TStringList reply;
    reply.Add("from the command before");
    form->SendCommand("I0");
    EXPECT_EQ(Raised([&] { form->ReadReply(reply); }), "Timeout");
    EXPECT_EQ(reply.Count(), 0);
    EXPECT_FALSE(ModemConnection->OutputEmpty()) << "the command stays queued";
    form->SendCommand("&W0");
    EXPECT_EQ(Raised([&] { form->LogRawReply(); }), "Timeout");
    EXPECT_EQ(Log().Count(), 0);
}

TEST_F(Exchange, RawReplyWithNothingReceivedAddsNothing)
{
    Log().Add("earlier");
    modem.AddFault(Trigger::Command("&W0"), Fault::NoAnswer());
    form->SendCommand("&W0");
    form->LogRawReply();
    EXPECT_EQ(LinesOf(Log()), (Lines{"earlier"}));
}

TEST_F(Exchange, RawReplyKeepsItsFirst255BytesAndDropsTheRest)
{
    std::string raw;
    while (raw.size() < 300) {
        raw += "ABCDEFGHI\r\n";
    }
    modem.AddFault(Trigger::Command("&W0"), Fault::Raw(raw));
    form->SendCommand("&W0");
    form->LogRawReply();
    Lines expected(23, "ABCDEFGHI");
    expected.push_back("AB");
    EXPECT_EQ(LinesOf(Log()), expected);

    // Nothing of the dropped bytes poses as the next reply.
    TStringList reply;
    form->SendCommand("I1");
    form->ReadReply(reply);
    EXPECT_EQ(LinesOf(reply), (Lines{"ATI1", "A5F3", "", "OK"}));
}

struct AppendCase : NamedCase {
    std::string text;
    Lines entries;
};

class AppendedText : public Exchange, public testing::WithParamInterface<AppendCase> {};

TEST_P(AppendedText, BecomesNewEntriesBehindUnchangedOnes)
{
    const Lines earlier{"first", "\x07\tbell\x1b", ""};
    for (const std::string& line : earlier) {
        Log().Add(line);
    }
    modem.AddFault(Trigger::Command("&W0"), Fault::Raw(GetParam().text));
    form->SendCommand("&W0");
    form->LogRawReply();
    Lines expected = earlier;
    expected.insert(expected.end(), GetParam().entries.begin(), GetParam().entries.end());
    EXPECT_EQ(LinesOf(Log()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    TNotebookDlg1, AppendedText,
    testing::Values(AppendCase{"NoBreak", "AT&W0", {"AT&W0"}}, AppendCase{"OkCrLf", "OK\r\n", {"OK"}},
                    AppendCase{"EchoCrThenCrLf", "AT&W0\r\r\nOK\r\n", {"AT&W0", "", "OK"}},
                    AppendCase{"LfLeftFromTheReplyBefore", "\nAT&W0\r\nOK\r\n", {"", "AT&W0", "OK"}},
                    AppendCase{"LfCrInside", "AT&W0\n\rOK\r\n", {"AT&W0", "", "OK"}},
                    AppendCase{"CrCrInside", "AT&W0\r\rOK", {"AT&W0", "", "OK"}},
                    AppendCase{"LfOnly", "AT&W0\nOK\n", {"AT&W0", "OK"}},
                    AppendCase{"OneBreakAtTheEndOnly", "OK\r\n\r\n", {"OK", ""}},
                    AppendCase{"ControlBytesKept", "\x01OK\x1b\r\n", {"\x01OK\x1b"}},
                    AppendCase{"SameLinesAgain", "OK\r\nOK\r\n", {"OK", "OK"}}),
    ByCaseName());

} // namespace
