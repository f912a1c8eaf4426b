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
    enum State : int { Free, Filling, Armed, Released };

    std::atomic<int> state{Filling};
    int fd = -1;
    struct termios2 settings {};
    std::string lockFile;
    DeviceAtEnd* next = nullptr;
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
    return device.state.compare_exchange_strong(from, to);
}

// Calls nothing that a signal handler may not call.
void ReleaseArmedDevices()
{
    if (getpid() != guardedProcess.load()) {
        return;
    }
    for (DeviceAtEnd* device = devices.load(); device != nullptr; device = device->next) {
        if (Take(*device, DeviceAtEnd::Armed, DeviceAtEnd::Released)) {
            ioctl(device->fd, TCSETS2, &device->settings);
            ioctl(device->fd, TIOCNXCL);
            if (!device->lockFile.empty()) {
                RemoveOwnUucpLock(device->lockFile.c_str());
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
    for (DeviceAtEnd* device = devices.load(); device != nullptr; device = device->next) {
        if (Take(*device, DeviceAtEnd::Free, DeviceAtEnd::Filling)) {
            return *device;
        }
    }
    auto* device = new DeviceAtEnd;
    device->next = devices.load();
    while (!devices.compare_exchange_weak(device->next, device)) {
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
    device.fd = fd;
    device.settings = settings;
    device.lockFile = lockFile;
    device.state = DeviceAtEnd::Armed;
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
