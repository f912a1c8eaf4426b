// The whole program against the simulated modem: the search, the read, a send after the user
// changed settings on several pages, "~Cancel" in the middle of a read, and a cancelled search.

#include "tests/e2e/ProgramOnXvfb.h"
#include "tests/support/DefaultRead.h"
#include "tests/support/Lines.h"

#include <thread>
#include <tuple>

namespace {

using namespace std::chrono_literals;

const Lines SearchLines{"AT&F0", "ATE1V1", "ATI3"};

Lines Joined(Lines first, const Lines& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Lines ReadLines()
{
    return Joined(Joined(SearchLines, {"ATE1V1"}), ReadQueries());
}

// What the notebook shows of a profile: the settings the profile command carries.
auto Shown(const modemsim::Profile& p)
{
    return std::tuple(p.echo, p.verbose, p.connectReport, p.extendedResult, p.bundle, p.protocol, p.blockControl, p.dcd,
                      p.dtr, p.flowControl, p.dsr);
}

using EndToEnd = ProgramOnXvfb;

TEST_F(EndToEnd, CompleteReadLogsEveryReplyAfterTheSearchAndTheEchoCommand)
{
    ConnectAndAwaitRead();
    EXPECT_EQ(AwaitLog(DefaultReadLog().size(), 5s), DefaultReadLog());
    EXPECT_EQ(ReceivedLines(), ReadLines());
    EXPECT_EQ(CancelProgram(), std::optional<int>(0));
    EXPECT_EQ(ReceivedLines().size(), ReadLines().size()) << "the end of the program sends nothing";
}

TEST_F(EndToEnd, SendAfterChangesOnSeveralPagesStoresWhatThePagesShow)
{
    ConnectAndAwaitRead();
    const std::string notebook = WaitForWindow(MainTitle, 1s);

    Click(notebook, mainform::MsnTab);
    Click(notebook, mainform::MsnNumber(1));
    Keys(notebook, "ctrl+a");
    Type(notebook, "5550001");
    Click(notebook, mainform::MsnPcBox(2));
    Click(notebook, mainform::LocalNumbersTab);
    Click(notebook, mainform::LocalTel2Box(0));
    Click(notebook, mainform::LocalToneUp(3));
    Click(notebook, mainform::ProfilesTab);
    Click(notebook, mainform::DcdAlwaysOnBox);
    Click(notebook, mainform::UpdateTab);
    Click(notebook, mainform::CountryBox);
    // The list opens on the country read, Germany; the next one is Greece.
    Keys(notebook, "Down Return");
    ConfirmSend();

    const Lines sent{"AT&Z*0=5551234",
                     "AT&Z*P0=192",
                     "AT&Z*1=5550001",
                     "AT&Z*P1=65",
                     "AT&Z*2=5551236",
                     "AT&Z*P2=162",
                     "AT&Z*3=",
                     "AT&Z*P3=0",
                     "AT&Z*4=",
                     "AT&Z*P4=0",
                     "AT&Z*5=",
                     "AT&Z*P5=0",
                     "AT&Z*6=",
                     "AT&Z*P6=0",
                     "AT&Z*7=",
                     "AT&Z*P7=0",
                     "AT&Z#0=1",
                     "AT&Z#P0=96",
                     "AT&Z#1=2",
                     "AT&Z#P1=33",
                     "AT&Z#2=0",
                     "AT&Z#P2=0",
                     "AT&Z#3=0",
                     "AT&Z#P3=1",
                     "AT&Z#4=0",
                     "AT&Z#P4=0",
                     "AT&Z#5=0",
                     "AT&Z#P5=0",
                     "ATE1V1W0X4%B0\\P1&B2&C0&D2&K3&S1",
                     "AT&W0",
                     "ATV1E1",
                     "ATE0V1W2X2%B3\\P3&B0&C0&D0&K0&S0",
                     "AT&W1",
                     "ATV1E1",
                     "AT+GCI=46"};
    ASSERT_TRUE(modem.WaitForCommandLines(ReadLines().size() + sent.size(), 30s));
    EXPECT_EQ(ReceivedLines(), Joined(ReadLines(), sent));

    // Every number command is answered with its echo, an empty line and OK. The profile
    // commands' replies are logged raw: the first begins with the LF left from the reply
    // before, and profile 1 switches the echo off until "V1E1" has been taken.
    Lines sendLog;
    for (std::size_t i = 0; i < 28; ++i) {
        sendLog = Joined(sendLog, {sent[i], "", "OK"});
    }
    sendLog = Joined(sendLog, {"", sent[28], "", "OK", "AT&W0", "", "OK", "ATV1E1", "", "OK"});
    sendLog = Joined(sendLog, {"", sent[31], "", "OK", "", "OK", "", "OK"});
    sendLog = Joined(sendLog, {"AT+GCI=46", "", "OK"});
    const Lines log = Joined(DefaultReadLog(), sendLog);
    EXPECT_EQ(AwaitLog(log.size(), 10s), log);

    modemsim::State expected = modemsim::DefaultState();
    expected.msn[1].number = "5550001";
    expected.msn[2].options = 128 + 34;
    expected.localNumbers[0].options = 64 + 32;
    expected.localNumbers[3].options = 1;
    expected.stored[0].dcd = 0;
    expected.country = 0x46;
    const modemsim::State stored = modem.GetState();
    EXPECT_EQ(stored.msn, expected.msn);
    EXPECT_EQ(stored.localNumbers, expected.localNumbers);
    EXPECT_EQ(Shown(stored.stored[0]), Shown(expected.stored[0]));
    EXPECT_EQ(Shown(stored.stored[1]), Shown(expected.stored[1]));
    EXPECT_EQ(stored.country, expected.country);

    EXPECT_EQ(CancelProgram(), std::optional<int>(0));
}

TEST_F(EndToEnd, CancelDuringTheReadLetsItFinishThenEndsTheProgramWithZero)
{
    // A modem at a third of the real line rate keeps the read going for some seconds, so the
    // click surely lands in its middle.
    modem.SetPacing(4800);
    StartAndConnect();
    ASSERT_TRUE(modem.WaitForCommandLines(SearchLines.size() + 10, 20s));
    const std::string notebook = WaitForWindow(MainTitle, 1s);
    Click(notebook, mainform::CancelButton);
    ASSERT_TRUE(modem.LinesReceived() < ReadLines().size()) << "the read ended before the click";

    EXPECT_EQ(program->WaitForExit(30s), std::optional<int>(0));
    EXPECT_EQ(ReceivedLines(), ReadLines());
    EXPECT_EQ(AwaitLog(DefaultReadLog().size(), 1s), DefaultReadLog());
}

TEST_F(EndToEnd, CancelledSearchSendsNothingWritesNothingAndCancelEndsWithZero)
{
    StartProgram();
    const std::string search = WaitForWindow(SearchTitle, 15s);
    ASSERT_FALSE(search.empty());
    Keys(search, "alt+a");
    ASSERT_TRUE(WaitUntilGone(SearchTitle, 5s));

    // The notebook stays disabled: its page "Update" cannot be reached, nor its button.
    EXPECT_TRUE(OpenSendWarning(1s).empty());

    EXPECT_EQ(CancelProgram(), std::optional<int>(0));
    EXPECT_TRUE(ReceivedLines().empty());
    EXPECT_FALSE(std::filesystem::exists(LogFile()));
}

} // namespace
