// A process that ends while it holds a port open, other than by closing it: the line and the
// lock file are left as a close would leave them.

#include "platform/os2/UucpLock.h"
#include "tests/link/OtherProcess.h"
#include "tests/support/FileContent.h"
#include "tests/support/NamedCases.h"
#include "tests/support/PseudoTerminal.h"
#include "tests/support/UucpLockText.h"
#include "tests/support/WaitUntil.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr unsigned Com = 6;

// A sanitizer's report of a crash would take these signals before the program could; what
// is checked is the program as it is shipped.
std::string WithoutSanitizerCrashReports(const char* variable)
{
    const char* options = std::getenv(variable);
    return std::string(variable) + "=" + (options ? std::string(options) + ":" : "") +
           "handle_segv=0:handle_sigbus=0:handle_sigfpe=0";
}

// tests/link/PortHolder.cpp on COM 6, with the pipe it takes its orders from.
class PortHolder {
public:
    PortHolder()
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0 || fcntl(fds[0], F_SETFD, 0) != 0) {
            throw std::runtime_error("no pipe for the port holder");
        }
        process_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{PORT_HOLDER, "COM" + std::to_string(Com), std::to_string(fds[0])},
            std::vector<std::string>{WithoutSanitizerCrashReports("ASAN_OPTIONS"),
                                     WithoutSanitizerCrashReports("TSAN_OPTIONS")});
        close(fds[0]);
        orders_ = fds[1];
    }
    ~PortHolder() { close(orders_); }
    PortHolder(const PortHolder&) = delete;
    PortHolder& operator=(const PortHolder&) = delete;

    void Order(char order) const { ASSERT_EQ(write(orders_, &order, 1), 1); }
    ChildProcess& Process() const { return *process_; }

private:
    std::unique_ptr<ChildProcess> process_;
    int orders_ = -1;
};

class PortAtProcessEnd : public testing::Test {
protected:
    void SetUp() override
    {
        modem.ServeAs(Com);
        ScramblePeerLineSettings(modem.Master());
        found = ReadPeerLineSettings(modem.Master());
    }
    void TearDown() override { std::filesystem::remove(LockFile()); }

    std::filesystem::path LockFile() const
    {
        return std::filesystem::path(UucpLockFolder()) / UucpLockName(modem.SlavePath());
    }

    // Once the holder has the port open and raw.
    bool AwaitOpen(const PortHolder& holder) const
    {
        return WaitUntil(
            [&] {
                return Slurp(LockFile()) == UucpLockText(holder.Process().Pid()) &&
                       ReadPeerLineSettings(modem.Master()).raw;
            },
            10s, 5ms);
    }

    PseudoTerminal modem;
    PeerLineSettings found{};
};

struct EndCase : NamedCase {
    // What the holder is told to do; 0 when the test sends the signal.
    char order;
    // The signal that ends the holder; 0 for exit code 1.
    int signal;
};

class EndingHow : public PortAtProcessEnd, public testing::WithParamInterface<EndCase> {};

TEST_P(EndingHow, PutsTheLineBackFreesTheDeviceAndRemovesTheLockThenEndsAsItWould)
{
    const PortHolder holder;
    ASSERT_TRUE(AwaitOpen(holder));
    ASSERT_TRUE(DeviceBarsOtherOpens(modem.SlavePath()));
    if (GetParam().order != 0) {
        holder.Order(GetParam().order);
    } else {
        holder.Process().Signal(GetParam().signal);
    }
    if (GetParam().signal == 0) {
        EXPECT_EQ(holder.Process().WaitForExit(10s), std::optional<int>(1));
    } else {
        EXPECT_EQ(holder.Process().WaitForSignalEnd(10s), std::optional<int>(GetParam().signal));
    }
    EXPECT_FALSE(std::filesystem::exists(LockFile()));
    EXPECT_EQ(ReadPeerLineSettings(modem.Master()), found);
    EXPECT_FALSE(DeviceBarsOtherOpens(modem.SlavePath()));
}

INSTANTIATE_TEST_SUITE_P(PortAtProcessEnd, EndingHow,
                         testing::Values(EndCase{"ExitFromALibrary", 'x', 0}, EndCase{"Abort", 'a', SIGABRT},
                                         EndCase{"StoreToNoMemory", 's', SIGSEGV}, EndCase{"BusError", 0, SIGBUS},
                                         EndCase{"ArithmeticFault", 0, SIGFPE}, EndCase{"BrokenPipe", 0, SIGPIPE},
                                         EndCase{"Terminate", 0, SIGTERM}, EndCase{"HangUp", 0, SIGHUP},
                                         EndCase{"Quit", 0, SIGQUIT}, EndCase{"UserSignal", 0, SIGUSR1},
                                         EndCase{"RealTimeSignal", 0, SIGRTMIN}),
                         ByCaseName());

TEST_F(PortAtProcessEnd, ALockThatNamesAnotherProcessByThenStays)
{
    const PortHolder holder;
    ASSERT_TRUE(AwaitOpen(holder));
    const OtherProcess minicom;
    std::ofstream(LockFile()) << UucpLockText(minicom.Pid());
    holder.Process().Signal(SIGTERM);
    EXPECT_EQ(holder.Process().WaitForSignalEnd(10s), std::optional<int>(SIGTERM));
    EXPECT_EQ(Slurp(LockFile()), UucpLockText(minicom.Pid()));
    EXPECT_EQ(ReadPeerLineSettings(modem.Master()), found);
}

// After its close the device is another program's to set up and lock; the end of the
// process that had it touches neither.
TEST_F(PortAtProcessEnd, AfterTheCloseTheEndTouchesNothing)
{
    const PortHolder holder;
    ASSERT_TRUE(AwaitOpen(holder));
    holder.Order('c');
    ASSERT_TRUE(WaitUntil([&] { return !std::filesystem::exists(LockFile()); }, 10s));
    ASSERT_EQ(ReadPeerLineSettings(modem.Master()), found);
    MakePeerRaw(modem.Master());
    const PeerLineSettings another = ReadPeerLineSettings(modem.Master());
    const OtherProcess minicom;
    std::ofstream(LockFile()) << UucpLockText(minicom.Pid());
    holder.Process().Signal(SIGTERM);
    EXPECT_EQ(holder.Process().WaitForSignalEnd(10s), std::optional<int>(SIGTERM));
    EXPECT_EQ(ReadPeerLineSettings(modem.Master()), another);
    EXPECT_EQ(Slurp(LockFile()), UucpLockText(minicom.Pid()));
}

} // namespace
