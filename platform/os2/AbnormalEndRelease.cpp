#include "platform/os2/AbnormalEndRelease.h"

#include "platform/os2/UucpLock.h"

// termios2 is the kernel's own structure: it must not meet the C library's <termios.h>.
#include <asm/termbits.h>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <sys/ioctl.h>
#include <unistd.h>

// What one open device needs put back. Entries are never freed, since a signal handler may
// walk the list at any moment; the entry of a closed device waits for the next open.
struct DeviceAtEnd {
    enum Stages : int { Free, Filling, Armed, Released };

    std::atomic<int> Stage{Filling};
    int Fd = -1;
    struct termios2 Settings {};
    std::string LockFile;
    DeviceAtEnd* Next = nullptr;
};

namespace {

// Every signal whose default action ends the process, but for SIGKILL and SIGSTOP, which no
// handler can take, and the real-time signals, whose range the C library sets at run time.
constexpr int EndingSignals[] = {SIGABRT, SIGALRM, SIGBUS,  SIGFPE,    SIGHUP,  SIGILL,    SIGINT, SIGIO,
                                 SIGPIPE, SIGPROF, SIGPWR,  SIGQUIT,   SIGSEGV, SIGSTKFLT, SIGSYS, SIGTERM,
                                 SIGTRAP, SIGUSR1, SIGUSR2, SIGVTALRM, SIGXCPU, SIGXFSZ};

std::atomic<DeviceAtEnd*> devices{nullptr};
// A child forked from this process inherits its descriptors and handlers, not its devices.
std::atomic<pid_t> guardedProcess{0};

// An armed entry goes to whoever comes first, the close that disarms it or the end of the
// process that puts the device back, and the other side then leaves it alone.
bool Take(DeviceAtEnd& device, int from, int to)
{
    return device.Stage.compare_exchange_strong(from, to);
}

// Calls nothing that a signal handler may not call.
void ReleaseArmedDevices()
{
    if (getpid() != guardedProcess.load()) {
        return;
    }
    for (DeviceAtEnd* device = devices.load(); device != nullptr; device = device->Next) {
        if (Take(*device, DeviceAtEnd::Armed, DeviceAtEnd::Released)) {
            ioctl(device->Fd, TCSETS2, &device->Settings);
            ioctl(device->Fd, TIOCNXCL);
            if (!device->LockFile.empty()) {
                RemoveOwnUucpLock(device->LockFile.c_str());
            }
        }
    }
}

// Every other signal waits meanwhile (sa_mask); the one raised again comes as soon as the
// handler returns, with its default action, so the process ends as it would have.
void ReleaseAndEnd(int number)
{
    std::signal(number, SIG_DFL);
    ReleaseArmedDevices();
    raise(number);
}

void TakeIfDefault(int number)
{
    struct sigaction before {};
    if (sigaction(number, nullptr, &before) != 0 || (before.sa_flags & SA_SIGINFO) != 0 ||
        before.sa_handler != SIG_DFL) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = ReleaseAndEnd;
    sigfillset(&action.sa_mask);
    sigaction(number, &action, nullptr);
}

void GuardTheProcessOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        guardedProcess = getpid();
        std::atexit(ReleaseArmedDevices);
        for (const int number : EndingSignals) {
            TakeIfDefault(number);
        }
        for (int number = SIGRTMIN; number <= SIGRTMAX; ++number) {
            TakeIfDefault(number);
        }
    });
}

DeviceAtEnd& FreeEntry()
{
    for (DeviceAtEnd* device = devices.load(); device != nullptr; device = device->Next) {
        if (Take(*device, DeviceAtEnd::Free, DeviceAtEnd::Filling)) {
            return *device;
        }
    }
    auto* device = new DeviceAtEnd;
    device->Next = devices.load();
    while (!devices.compare_exchange_weak(device->Next, device)) {
    }
    return *device;
}

} // namespace

AbnormalEndRelease::~AbnormalEndRelease()
{
    Disarm();
}

void AbnormalEndRelease::Arm(int fd, const struct termios2& settings, const std::string& lockFile)
{
    GuardTheProcessOnce();
    DeviceAtEnd& device = FreeEntry();
    device.Fd = fd;
    device.Settings = settings;
    device.LockFile = lockFile;
    device.Stage = DeviceAtEnd::Armed;
    device_ = &device;
}

void AbnormalEndRelease::Disarm()
{
    if (device_ != nullptr) {
        // Taken already when the process is on its way out: the entry stays as it is.
        Take(*device_, DeviceAtEnd::Armed, DeviceAtEnd::Free);
        device_ = nullptr;
    }
}
