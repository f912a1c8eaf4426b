// The X server goes away under the program, as when it crashes or the user's session ends:
// the program cannot go on, and it leaves the port as its close would.

#include "tests/e2e/ProgramOnXvfb.h"
#include "tests/support/DefaultRead.h"
#include "tests/support/FileContent.h"
#include "tests/support/PseudoTerminal.h"
#include "tests/support/UucpLockText.h"
#include "tests/support/WaitUntil.h"

namespace {

using namespace std::chrono_literals;
using modemsim::Fault;
using modemsim::Trigger;

using EndToEndDisplayLoss = ProgramOnXvfb;

TEST_F(EndToEndDisplayLoss, InTheMiddleOfASendLeavesNoLockAndTheLineAsItWas)
{
    const std::string device = modem.SlavePath();
    ASSERT_TRUE(device.starts_with("/dev/pts/"));
    const std::filesystem::path lockFile = "/run/lock/LCK..pts_" + device.substr(9);
    const PeerLineSettings before = DeviceLineSettings(device);
    // The search's three lines, the read's "ATE1V1" and its queries; then the send's commands,
    // of which the eighth waits long for its answer.
    const std::size_t eighthOfTheSend = 4 + ReadQueries().size() + 8;
    modem.AddFault(Trigger::Line(eighthOfTheSend), Fault::Delay(5s));
    ConnectAndAwaitRead();
    ASSERT_EQ(Slurp(lockFile), UucpLockText(program->Pid()));
    ConfirmSend();
    ASSERT_TRUE(modem.WaitForCommandLines(eighthOfTheSend, 20s));

    EndDisplay();
    ASSERT_TRUE(WaitUntil([&] { return !program->Running(); }, 10s)) << "the program goes on without its display";
    EXPECT_FALSE(std::filesystem::exists(lockFile));
    EXPECT_EQ(DeviceLineSettings(device), before);
}

} // namespace
