#include "tests/modemsim/SlaveClient.h"
#include "tools/modemsim/Modem.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using modemsim::Modem;

const std::string Ok = "\r\nOK\r\n";
const std::string I1Answer = "ATI1\rA5F3\r\n" + Ok;

TEST(LineTest, ClientMayCloseAndReopenThePortAgainAndAgain)
{
    Modem modem;
    modem.Start();
    for (int round = 0; round < 4; ++round) {
        SlaveClient client(modem.SlavePath());
        EXPECT_EQ(client.Exchange("ATI1", I1Answer.size()), I1Answer) << "round " << round;
    }
    EXPECT_EQ(modem.CommandLines(), std::vector<std::string>(4, "ATI1"));
}

// On a pseudo-terminal the exclusive mode outlives the client's close; a user without
// CAP_SYS_ADMIN could then never open the port a second time. The probe runs as such a
// user: as nobody when the tests run as root.
TEST(LineTest, ExclusiveModeDoesNotOutliveTheClient)
{
    Modem modem;
    modem.Start();
    const std::string path = modem.SlavePath();
    if (geteuid() == 0) {
        ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    }

    const char* const argv[] = {EXCLUSIVE_REOPEN_PROBE, path.c_str(), nullptr};
    pid_t probe = 0;
    ASSERT_EQ(posix_spawn(&probe, argv[0], nullptr, nullptr, const_cast<char* const*>(argv), environ), 0);
    int status = 0;
    ASSERT_EQ(waitpid(probe, &status, 0), probe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "20 and above: that open was refused";
}

TEST(LineTest, LineMayComeInPiecesAndLineFeedsAreIgnored)
{
    Modem modem;
    modem.Start();
    SlaveClient client(modem.SlavePath());
    client.Send("\nA");
    // Each piece on its own, as a slow sender's line arrives.
    std::this_thread::sleep_for(5ms);
    client.Send("TI\n");
    std::this_thread::sleep_for(5ms);
    client.Send("1\r\n");
    EXPECT_EQ(client.Read(I1Answer.size()), I1Answer);
    EXPECT_EQ(modem.CommandLines(), std::vector<std::string>{"ATI1"});
}

TEST(LineTest, StopReturnsWhetherTheClientNeverCameHasGoneOrDoesNotRead)
{
    {
        Modem modem;
        modem.Start();
        modem.Stop();
    }
    {
        Modem modem;
        modem.Start();
        {
            SlaveClient client(modem.SlavePath());
        }
        modem.Stop();
    }
    {
        Modem modem;
        modem.AddFault(modemsim::Trigger::Command("I3"), modemsim::Fault::Flood(1 << 20));
        modem.Start();
        SlaveClient client(modem.SlavePath());
        client.SendLine("ATI3");
        ASSERT_TRUE(modem.WaitForCommandLines(1, 2s));
        modem.Stop();
        modem.Stop();
    }
}

TEST(LineTest, StartTwiceIsRefused)
{
    Modem modem;
    modem.Start();
    EXPECT_THROW(modem.Start(), std::logic_error);
}

// At 2400 bit/s a byte takes 4.17 ms: the 5 bytes of the command and the 17 of its answer
// cannot cross in less than 91 ms.
TEST(LineTest, PacedLineTakesTenBitsPerByteBothWays)
{
    Modem modem;
    modem.SetPacing(2400);
    modem.Start();
    SlaveClient client(modem.SlavePath());
    auto sent = std::chrono::steady_clock::now();
    EXPECT_EQ(client.Exchange("ATI1", I1Answer.size()), I1Answer);
    EXPECT_GE(std::chrono::steady_clock::now() - sent, 91ms);
}

} // namespace
