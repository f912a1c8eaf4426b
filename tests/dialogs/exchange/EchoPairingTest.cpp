// While the modem is told to echo, a reply is told from the late end of an earlier one by
// the echo of its command; a modem that answers without that echo, or writes it in another
// case, is still read as its lines say, and a reply taken raw ends at its final line.

#include "dialogs/Unit3.h"
#include "dialogs/Unit3Waits.h"
#include "link/Unit4.h"
#include "link/Unit5.h"
#include "tests/support/Lines.h"
#include "tests/support/NamedCases.h"
#include "tests/support/NotebookFixture.h"
#include "tests/support/Raised.h"
#include "tests/support/WaitUntil.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using modemsim::Fault;
using modemsim::Trigger;

// The notebook as a read or a send has it: the modem was told to echo.
class EchoedExchange : public NotebookFixture {
protected:
    void SetUp() override
    {
        NotebookFixture::SetUp();
        form->NoteEcho(true);
        form->StartSequence();
    }
};

struct UnpairedCase : NamedCase {
    std::string command;
    Fault fault;
    Lines reply;
};

class ReplyWithoutItsExactEcho : public EchoedExchange, public testing::WithParamInterface<UnpairedCase> {};

TEST_P(ReplyWithoutItsExactEcho, HoldsEveryLineUpToItsFinalOne)
{
    modem.AddFault(Trigger::Command(GetParam().command), GetParam().fault);
    TStringList reply;
    form->SendCommand(GetParam().command);
    EXPECT_EQ(Raised([&] { form->ReadReply(reply); }), "");
    EXPECT_EQ(LinesOf(reply), GetParam().reply);
    EXPECT_TRUE(Log().empty());
}

INSTANTIATE_TEST_SUITE_P(
    TNotebookDlg1, ReplyWithoutItsExactEcho,
    testing::Values(UnpairedCase{"NoEcho", "&Z*0?", Fault::NoEcho(), {"5551234", "", "OK"}},
                    UnpairedCase{"EchoInLowerCase", "&Z*0?", Fault::LowerCaseEcho(), {"at&z*0?", "5551234", "", "OK"}},
                    UnpairedCase{
                        "AnswerBeforeTheEcho", "+GCI?", Fault::AnswerBeforeEcho(), {"+GCI: 42", "AT+GCI?", "", "OK"}},
                    UnpairedCase{"OnlyTheFinalLine", "&W0", Fault::Raw("OK\r"), {"OK"}}),
    ByCaseName());

TEST_F(EchoedExchange, RefusalWithoutTheEchoFailsWithItsLineLogged)
{
    modem.AddFault(Trigger::Command("+GCI=ZZ"), Fault::NoEcho());
    TStringList reply;
    form->SendCommand("+GCI=ZZ");
    EXPECT_EQ(Raised([&] { form->ReadReply(reply); }), "Error");
    EXPECT_EQ(LinesOf(reply), (Lines{"", "ERROR"}));
    EXPECT_EQ(Log(), (Lines{"ERROR"}));
}

// An earlier command's answer goes on after its raw reply was taken, and the rest comes only
// once the next command has gone out: its "OK" is followed at once by the next reply, so it
// does not end that reply.
TEST_F(EchoedExchange, LateEndOfAnEarlierReplyBeforeTheEchoDoesNotEndTheReply)
{
    modem.AddFault(Trigger::Command("&W0"), Fault::Tail("\r\nOK\r\n", 1000ms));
    form->SendCommand("&W0");
    form->LogRawReply();
    TStringList reply;
    form->SendCommand("&Z*0?");
    form->ReadReply(reply);
    EXPECT_EQ(LinesOf(reply), (Lines{"", "OK", "AT&Z*0?", "5551234", "", "OK"}));
}

// The LF behind the CR of a final line that had to stay quiet is still what the next raw
// reply begins with, as it is behind an echoed reply.
TEST_F(EchoedExchange, LfBehindAFinalLineWithoutEchoBeginsTheNextRawReply)
{
    modem.AddFault(Trigger::Command("&Z*0?"), Fault::NoEcho());
    TStringList reply;
    form->SendCommand("&Z*0?");
    form->ReadReply(reply);
    form->SendCommand("&W0");
    form->LogRawReply();
    EXPECT_EQ(Log(), (Lines{"", "AT&W0", "", "OK"}));
}

// Bytes that came after a reply was complete are logged before the next command, whether or
// not the modem echoes, and never pose as the next reply.
TEST_F(NotebookFixture, LateBytesAreLoggedBeforeTheNextCommandWhileTheEchoIsOff)
{
    const std::string late = "LATE LINE\r\n";
    const std::string answer = "AT&Z*0?\r5551234\r\n\r\nOK\r\n" + late;
    modem.AddFault(Trigger::Command("&Z*0?"), Fault::Tail(late));
    const std::uint64_t before = ModemConnection->InThread->BytesMovedIn();
    form->SendCommand("&Z*0?");
    form->LogReply();
    ASSERT_TRUE(WaitUntil([&] { return ModemConnection->InThread->BytesMovedIn() >= before + answer.size(); }, 5s));
    TStringList reply;
    form->SendCommand("I1");
    form->ReadReply(reply);
    EXPECT_EQ(LinesOf(reply), (Lines{"ATI1", "A5F3", "", "OK"}));
    EXPECT_EQ(Log(), (Lines{"AT&Z*0?", "5551234", "", "OK", "LATE LINE"}));
}

// An answer whose final line is late: the echo at once, the result eight seconds later,
// beyond the few seconds a raw reply waits for it and well within the whole reply budget.
TEST_F(NotebookFixture, RawReplyWithoutItsFinalLineEndsLongBeforeTheReplyBudget)
{
    ReplyTimeout = EncodeTime(0, 0, 30, 0);
    modem.AddFault(Trigger::Command("&W0"), Fault::Busy(8s));
    form->SendCommand("&W0");
    form->LogRawReply();
    EXPECT_EQ(Log(), (Lines{"AT&W0"}));
}

struct RawEndCase : NamedCase {
    std::string command;
    int verbose;
    Lines logged;
};

class RawReplyEnd : public NotebookFixture, public testing::WithParamInterface<RawEndCase> {};

// The modem, echo off, answers at once and sends one more line a second and a half later.
// A raw reply that ends at its final line is over long before that line, so the next command
// reaches the modem first; one that missed its final line would still be waiting for it.
TEST_P(RawReplyEnd, IsItsFinalLineVerboseOrNumeric)
{
    ReplyTimeout = EncodeTime(0, 0, 10, 0);
    modemsim::State state = modem.GetState();
    state.active.echo = 0;
    state.active.verbose = GetParam().verbose;
    modem.SetState(state);
    modem.AddFault(Trigger::Command(GetParam().command), Fault::Tail("LATE\r\n", 1500ms));
    form->SendCommand(GetParam().command);
    form->LogRawReply();
    EXPECT_EQ(Log(), GetParam().logged);

    ModemConnection->SendCommand("I1");
    const auto lateSent = [&] {
        const std::vector<modemsim::Event> events = modem.Events();
        return std::any_of(events.begin(), events.end(), [](const modemsim::Event& event) {
            return event.direction == modemsim::Direction::Sent && event.bytes.find("LATE") != std::string::npos;
        });
    };
    ASSERT_TRUE(modem.WaitForCommandLines(2, 10s));
    ASSERT_TRUE(WaitUntil(lateSent, 10s));
    const std::vector<modemsim::Event> events = modem.Events();
    const auto holds = [](const char* bytes) {
        return [bytes](const modemsim::Event& event) { return event.bytes.find(bytes) != std::string::npos; };
    };
    EXPECT_LT(std::find_if(events.begin(), events.end(), holds("ATI1")),
              std::find_if(events.begin(), events.end(), holds("LATE")))
        << "the raw reply went on past its final line";
}

INSTANTIATE_TEST_SUITE_P(TNotebookDlg1, RawReplyEnd,
                         testing::Values(RawEndCase{"Ok", "&W0", 1, {"", "OK"}},
                                         RawEndCase{"Error", "&W7", 1, {"", "ERROR"}},
                                         RawEndCase{"NumericOk", "&W0", 0, {"0"}},
                                         RawEndCase{"NumericError", "&W7", 0, {"4"}}),
                         ByCaseName());

struct WaitCase : NamedCase {
    std::string command;
    Fault fault;
    std::function<void(TNotebookDlg1&)> await;
};

class WaitForTheModem : public NotebookFixture, public testing::WithParamInterface<WaitCase> {};

// Half a second of waiting blocks on the link about fifty times; a wait that spun would pass
// through its tests tens of thousands of times, however busy the machine.
TEST_P(WaitForTheModem, BlocksBetweenItsTests)
{
    modem.AddFault(Trigger::Command(GetParam().command), GetParam().fault);
    form->SendCommand(GetParam().command);
    const std::uint64_t before = WaitPassesMade();
    GetParam().await(*form);
    const std::uint64_t passes = WaitPassesMade() - before;
    EXPECT_GE(passes, 1u) << "the wait did not wait on the link";
    EXPECT_LE(passes, 1000u) << "the wait spun";
}

INSTANTIATE_TEST_SUITE_P(TNotebookDlg1, WaitForTheModem,
                         testing::Values(WaitCase{"ForAReply", "I0", Fault::Delay(500ms),
                                                  [](TNotebookDlg1& form) {
                                                      TStringList reply;
                                                      form.ReadReply(reply);
                                                  }},
                                         WaitCase{"ForARawReplysFinalLine", "&W0", Fault::Busy(750ms),
                                                  [](TNotebookDlg1& form) { form.LogRawReply(); }}),
                         ByCaseName());

} // namespace
