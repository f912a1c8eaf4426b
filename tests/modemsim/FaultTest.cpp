/*
 * Checks how an armed fault changes the bytes on the line and the state of the simulated modem. A
 * test arms a fault with a trigger (a command text, a line number or every line), sends a line
 * through the client and compares the answer byte for byte. Where silence is expected, it first
 * waits until the modem has counted the command line. The state read afterwards tells the faults
 * that skip the commands from those that execute them and spoil only the answer, and an ordinary
 * line sent last shows whether the modem answers normally again.
 */
#include "tests/modemsim/ModemFixture.h"

#include <cerrno>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using modemsim::Fault;
using modemsim::Trigger;

class FaultTest : public ModemFixture {};

// Both answers begin with the echo, so they hold only while echo is on and the result codes are
// verbose, as after the fixture's start. The information's own CR LF and the one that opens Ok
// together make the blank line between them.
const std::string I0Answer = "ATI0\rZEFRA2-ISDN-TA\r\n" + Ok;
const std::string I1Answer = "ATI1\rA5F3\r\n" + Ok;

TEST_F(FaultTest, NoAnswerSendsNothingAndExecutesNothing)
{
    modem.AddFault(Trigger::Command("&Z*0=999"), Fault::NoAnswer());
    client->SendLine("AT&Z*0=999");
    // Silence alone could also mean that the modem has not read the line yet. Once the line is
    // counted, the silence and the unchanged number are the fault's doing.
    ASSERT_TRUE(modem.WaitForCommandLines(1, 2s));
    ExpectSilence();
    EXPECT_EQ(modem.GetState().msn[0].number, "5551234");
    ExpectAnswer("ATI0", I0Answer);
}

TEST_F(FaultTest, ErrorRefusesEveryMatchingLineUntilFaultsAreCleared)
{
    modem.AddFault(Trigger::Command("&Z*1=777"), Fault::Error());
    ExpectAnswer("AT&Z*1=777", "AT&Z*1=777\r" + Error);
    SetFraming(Framing::Numeric);
    ExpectAnswer("AT&Z*1=777", "4\r");
    EXPECT_EQ(modem.GetState().msn[1].number, "5551235");
    // The longer number begins with the trigger's text, so a match by prefix would have answered 4
    // here.
    ExpectAnswer("AT&Z*1=7777", "0\r"); // only the exact text matches

    modem.ClearFaults();
    ExpectAnswer("AT&Z*1=777", "0\r");
    EXPECT_EQ(modem.GetState().msn[1].number, "777");
}

TEST_F(FaultTest, DelayHoldsTheWholeAnswerBack)
{
    modem.AddFault(Trigger::Command("I0"), Fault::Delay(300ms));
    auto sent = std::chrono::steady_clock::now();
    client->SendLine("ATI0");
    // One byte within 150 ms, half the delay, would be enough to fail this.
    EXPECT_EQ(client->Read(1, 150ms), "") << "the echo must wait too";
    EXPECT_EQ(client->Read(I0Answer.size()), I0Answer);
    // The clock was read before the line was sent, so the measured span includes the whole delay
    // and cannot come out short on a slow machine.
    EXPECT_GE(std::chrono::steady_clock::now() - sent, 300ms);
}

TEST_F(FaultTest, BusyEchoesAtOnceAndLinesThatComeMeanwhileWaitBehindItsAnswer)
{
    modem.AddFault(Trigger::Command("I0"), Fault::Busy(300ms));
    client->SendLine("ATI0");
    EXPECT_EQ(client->Read(5), "ATI0\r");
    EXPECT_EQ(client->Read(1, 150ms), "") << "the rest of the answer must wait";
    client->SendLine("ATI1");
    // The five bytes of the echo are already read, so the rest starts at offset 5. The full answer
    // to ATI1, echo included, must follow it: the second line is neither lost nor mixed into the
    // first answer.
    EXPECT_EQ(client->Read(I0Answer.size() - 5 + I1Answer.size()), I0Answer.substr(5) + I1Answer);
}

TEST_F(FaultTest, TailFollowsTheWholeAnswer)
{
    modem.AddFault(Trigger::Command("I3"), Fault::Tail("MORE\r\nOK\r\n"));
    const std::string identity = modem.GetState().productInfo[modemsim::IdentityLine];
    ExpectAnswer("ATI3", "ATI3\r" + identity + "\r\n" + Ok + "MORE\r\nOK\r\n");
}

TEST_F(FaultTest, TailAfterAPauseFollowsTheAnswerLaterAndHoldsBackTheNextOne)
{
    modem.AddFault(Trigger::Command("I0"), Fault::Tail("LATER\r\n", 300ms));
    client->SendLine("ATI0");
    // Reading exactly the size of the normal answer leaves a tail that came too early in the
    // terminal, where the next read would find it.
    EXPECT_EQ(client->Read(I0Answer.size()), I0Answer);
    EXPECT_EQ(client->Read(1, 150ms), "") << "the tail must wait";
    client->SendLine("ATI1");
    // 7 is the length of LATER with its CR LF. The tail comes before even the echo of ATI1.
    EXPECT_EQ(client->Read(7 + I1Answer.size()), "LATER\r\n" + I1Answer);
}

TEST_F(FaultTest, RawReplyStandsInForTheWholeAnswer)
{
    const std::string raw = " ok \r\n" + std::string(300, '7') + "\r\n";
    modem.AddFault(Trigger::Command("&Z*P2=5"), Fault::Raw(raw));
    ExpectAnswer("AT&Z*P2=5", raw);
    // An executed command would have left 5 here, so the raw reply replaces the execution as well
    // as the answer.
    EXPECT_EQ(modem.GetState().msn[2].options, 34);
    ExpectAnswer("ATI0", I0Answer);
}

TEST_F(FaultTest, LateAnswerComesAfterTheNextLineBeforeItsOwnAnswer)
{
    modem.AddFault(Trigger::Command("I0"), Fault::Late());
    client->SendLine("ATI0");
    ASSERT_TRUE(modem.WaitForCommandLines(1, 2s));
    ExpectSilence();
    // The held answer, echo included, is released by the arrival of the next line and goes out in
    // full before that line's own echo.
    ExpectAnswer("ATI1", I0Answer + I1Answer);
}

TEST_F(FaultTest, LateAnswerStillExecutesItsCommands)
{
    modem.AddFault(Trigger::Command("E0"), Fault::Late());
    client->SendLine("ATE0");
    ASSERT_TRUE(modem.WaitForCommandLines(1, 2s));
    EXPECT_EQ(modem.GetState().active.echo, 0);
    // ATE0 is echoed because echo was on when it came in. ATI1 is not, because the late command
    // had already switched echo off, so its answer starts with the information.
    ExpectAnswer("ATI1", "ATE0\r" + Ok + "A5F3\r\n" + Ok);
}

TEST_F(FaultTest, FloodSendsTheBytesWithoutAnyCr)
{
    // More than the terminal holds, so the modem has to wait for the client to read.
    constexpr std::size_t count = 100000;
    modem.AddFault(Trigger::Command("I3"), Fault::Flood(count));
    client->SendLine("ATI3");
    std::string flood = client->Read(count, 10s);
    EXPECT_EQ(flood.size(), count);
    EXPECT_EQ(flood.find_first_of("\r\n"), std::string::npos);
    // A normal answer right after the last counted byte shows that the flood ended at count and
    // that the modem reads lines again.
    ExpectAnswer("ATI1", I1Answer);
}

TEST_F(FaultTest, StreamSendsItsBytesThenTheFillerWithoutEndAndAnswersNothingMore)
{
    modem.AddFault(Trigger::Command("I3"), Fault::Stream("ATI3\r", '\0', 5ms));
    client->SendLine("ATI3");
    EXPECT_EQ(client->Read(5), "ATI3\r");
    EXPECT_EQ(client->Read(20, 2s), std::string(20, '\0'));

    client->SendLine("AT&Z*0=999");
    // The count includes the ATI3 line, so 2 means that the second line has arrived too.
    ASSERT_TRUE(modem.WaitForCommandLines(2, 2s));
    const std::string after = client->Read(20, 2s);
    EXPECT_EQ(after, std::string(20, '\0')) << "a stuck modem answers no later line";
    EXPECT_EQ(modem.GetState().msn[0].number, "5551234");
}

TEST_F(FaultTest, UnplugHangsTheSlaveUpAndTakesItsDeviceAway)
{
    modem.AddFault(Trigger::Command("I3"), Fault::Unplug());
    client->SendLine("ATI3");
    pollfd hangUp{client->Fd(), POLLIN, 0};
    ASSERT_EQ(poll(&hangUp, 1, 2000), 1);
    // poll reports POLLHUP without being asked for it, so POLLIN alone is enough to wait for the
    // hang-up.
    EXPECT_NE(hangUp.revents & POLLHUP, 0);
    char byte;
    // A hung-up terminal may give end of file (0) or an error (-1); either will do, as long as no
    // byte comes.
    EXPECT_LE(read(client->Fd(), &byte, 1), 0);
    EXPECT_EQ(write(client->Fd(), "AT\r", 3), -1);

    EXPECT_TRUE(modem.Unplugged());
    struct stat status {};
    EXPECT_NE(stat(modem.SlavePath().c_str(), &status), 0);
    // The last event is the received line, so nothing was sent in answer before the line was cut.
    EXPECT_EQ(modem.Events().back().direction, modemsim::Direction::Received);
}

TEST_F(FaultTest, UnplugOnRequestCutsAnIdleLine)
{
    modem.Unplug();
    pollfd hangUp{client->Fd(), POLLIN, 0};
    ASSERT_EQ(poll(&hangUp, 1, 2000), 1);
    EXPECT_NE(hangUp.revents & POLLHUP, 0);
    EXPECT_TRUE(modem.Unplugged());
}

TEST_F(FaultTest, NoEchoAnswersWithoutTheEchoWhateverTheSettingSays)
{
    modem.AddFault(Trigger::EveryLine(), Fault::NoEcho());
    ExpectAnswer("ATI0", "ZEFRA2-ISDN-TA\r\n" + Ok);
    ExpectAnswer("ATE1", Ok);
    // The fault leaves out the echo but not the command: the setting is 1 although no echo is
    // seen.
    EXPECT_EQ(modem.GetState().active.echo, 1);
    ExpectAnswer("AT&Z*0=12", Ok);
    EXPECT_EQ(modem.GetState().msn[0].number, "12");
}

TEST_F(FaultTest, LowerCaseEchoGoesBeforeTheNormalAnswer)
{
    modem.AddFault(Trigger::Command("&Z*0?"), Fault::LowerCaseEcho());
    ExpectAnswer("AT&Z*0?", "at&z*0?\r5551234\r\n" + Ok);
}

TEST_F(FaultTest, AnswerBeforeEchoPutsTheInformationFirst)
{
    modem.AddFault(Trigger::Command("+GCI?"), Fault::AnswerBeforeEcho());
    // With echo on, the information overtakes the echo and the result code stays last. With echo
    // off, as in the numeric case below, the usual order is left.
    ExpectAnswer("AT+GCI?", "+GCI: 42\r\nAT+GCI?\r" + Ok);
    SetFraming(Framing::Numeric);
    ExpectAnswer("AT+GCI?", "+GCI: 42\r\n0\r");
}

TEST_F(FaultTest, MuteExecutesTheCommandsAndSendsNothing)
{
    modem.AddFault(Trigger::Command("&Z*0=999"), Fault::Mute());
    client->SendLine("AT&Z*0=999");
    ASSERT_TRUE(modem.WaitForCommandLines(1, 2s));
    ExpectSilence();
    // The same command and the same silence as with NoAnswer, but here the number has changed.
    EXPECT_EQ(modem.GetState().msn[0].number, "999");
}

TEST_F(FaultTest, LineNumberStrikesOnlyThatLine)
{
    ExpectAnswer("ATI0", I0Answer);
    modem.AddFault(Trigger::Line(modem.LinesReceived() + 2), Fault::Error());
    ExpectAnswer("ATI1", I1Answer);
    ExpectAnswer("ATI1", "ATI1\r" + Error);
    ExpectAnswer("ATI1", I1Answer);
}

TEST_F(FaultTest, FirstMatchingFaultWins)
{
    modem.AddFault(Trigger::Command("I1"), Fault::Raw("FIRST\r\n"));
    modem.AddFault(Trigger::Line(1), Fault::Raw("SECOND\r\n"));
    ExpectAnswer("ATI1", "FIRST\r\n");
    ExpectSilence();
}

} // namespace
