// The process beside the system and the user's other serial programs: the quit signals of
// the system and of the terminal, the port's lock file and its line settings.

#include "tests/e2e/ProgramOnXvfb.h"
#include "tests/support/DefaultRead.h"
#include "tests/support/FileContent.h"
#include "tests/support/Lines.h"
#include "tests/support/NamedCases.h"
#include "tests/support/PseudoTerminal.h"
#include "tests/support/UucpLockText.h"

#include <csignal>

namespace {

using namespace std::chrono_literals;
using modemsim::Fault;
using modemsim::Trigger;

// The search's three lines, the read's "ATE1V1" and its queries.
std::size_t ReadLineCount()
{
    return 4 + ReadQueries().size();
}

constexpr std::size_t SendCommands = 35;

using EndToEndProcess = ProgramOnXvfb;

struct SignalCase : NamedCase {
    int number;
};

class QuitSignalDuringASend : public ProgramOnXvfb, public testing::WithParamInterface<SignalCase> {};

TEST_P(QuitSignalDuringASend, LetsTheSendFinishSavesTheLogAndEndsWithZero)
{
    // The modem takes its time over the eighth command, so the signal comes in the middle.
    const std::size_t eighth = ReadLineCount() + 8;
    modem.AddFault(Trigger::Line(eighth), Fault::Delay(1500ms));
    ConnectAndAwaitRead();
    ConfirmSend();
    ASSERT_TRUE(modem.WaitForCommandLines(eighth, 20s));
    program->Signal(GetParam().number);

    EXPECT_EQ(program->WaitForExit(30s), std::optional<int>(0));
    const Lines received = ReceivedLines();
    ASSERT_EQ(received.size(), ReadLineCount() + SendCommands) << "the send was cut short";
    const Lines log = ReadLog();
    ASSERT_GT(log.size(), DefaultReadLog().size());
    EXPECT_EQ(Lines(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(DefaultReadLog().size())), DefaultReadLog());
    EXPECT_EQ(Lines(log.end() - 3, log.end()), (Lines{received.back(), "", "OK"})) << "the send's last reply";
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, QuitSignalDuringASend,
                         testing::Values(SignalCase{"TerminalClosed", SIGHUP}, SignalCase{"CtrlC", SIGINT},
                                         SignalCase{"SystemShutDown", SIGTERM}),
                         ByCaseName());

TEST_F(EndToEndProcess, SigtermAtTheSearchDialogEndsTheProgramAtOnceAsCancelWould)
{
    StartProgram();
    ASSERT_FALSE(WaitForWindow(SearchTitle, 15s).empty());
    program->Signal(SIGTERM);
    EXPECT_EQ(program->WaitForExit(2s), std::optional<int>(0));
    EXPECT_TRUE(ReceivedLines().empty());
    EXPECT_FALSE(std::filesystem::exists(LogFile()));
}

TEST_F(EndToEndProcess, SigtermAtTheSendWarningAnswersNoAndEndsTheProgram)
{
    ConnectAndAwaitRead();
    ASSERT_FALSE(OpenSendWarning().empty());
    program->Signal(SIGTERM);
    EXPECT_EQ(program->WaitForExit(2s), std::optional<int>(0));
    EXPECT_EQ(ReceivedLines().size(), ReadLineCount()) << "nothing was sent";
    EXPECT_EQ(ReadLog(), DefaultReadLog());
}

// What minicom looks for, and what it finds of the line after the program.
TEST_F(EndToEndProcess, TheLockFileLastsAsLongAsThePortAndTheLineIsLeftAsItWas)
{
    const std::string device = modem.SlavePath();
    ASSERT_TRUE(device.starts_with("/dev/pts/"));
    const std::filesystem::path lockFile = "/run/lock/LCK..pts_" + device.substr(9);
    const PeerLineSettings before = DeviceLineSettings(device);

    ConnectAndAwaitRead();
    EXPECT_EQ(Slurp(lockFile), UucpLockText(program->Pid()));
    EXPECT_EQ(CancelProgram(), std::optional<int>(0));
    EXPECT_FALSE(std::filesystem::exists(lockFile));
    EXPECT_EQ(DeviceLineSettings(device), before);
}

} // namespace
