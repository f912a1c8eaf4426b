#include "platform/os2/SerialDevice.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The COM driver does no line editing and needs no carrier: every byte passes as it is,
// and the port works with the modem-control lines as they happen to be. Software flow
// control is off both ways, so that every byte value passes: the driver would take XON and
// XOFF from the modem for itself, and put XOFF and XON of its own among the bytes of a
// command whenever its input queue ran full. The hardware handshake stays as it was found.
int SetRawMode(int fd)
{
    termios settings{};
    if (tcgetattr(fd, &settings) != 0) {
        return errno;
    }
    cfmakeraw(&settings);
    settings.c_iflag &= ~(IXON | IXOFF | IXANY);
    settings.c_cflag |= CLOCAL | CREAD;
    return tcsetattr(fd, TCSANOW, &settings) == 0 ? 0 : errno;
}

// Other programs name their lock after the device itself, whatever link led them to it.
std::string ResolvedPath(const std::string& path, int& error)
{
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) == nullptr) {
        error = errno;
        return {};
    }
    return resolved;
}

} // namespace

std::shared_ptr<SerialDevice> SerialDevice::OpenExclusive(const std::string& path, OpenFailure& failure)
{
    const std::string device = ResolvedPath(path, failure.Error);
    if (device.empty()) {
        return nullptr;
    }
    UucpLockAttempt lock = TakeUucpLock(UucpLockFolder(), device);
    if (lock.Holder != 0) {
        failure.Error = EBUSY;
        failure.LockHolder = lock.Holder;
        failure.LockFile = lock.File;
        return nullptr;
    }
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        failure.Error = errno;
        return nullptr;
    }
    std::shared_ptr<SerialDevice> opened(new SerialDevice(fd, std::move(lock.Lock)));
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 || ioctl(fd, TIOCEXCL) != 0) {
        failure.Error = errno;
        return nullptr;
    }
    opened->exclusive_ = true;
    failure.Error = opened->saved_.Save(fd);
    if (failure.Error == 0) {
        opened->releaseAtAbnormalEnd_.Arm(fd, *opened->saved_.Saved(), opened->lock_.File());
        failure.Error = SetRawMode(fd);
    }
    return failure.Error == 0 ? opened : nullptr;
}

SerialDevice::~SerialDevice()
{
    // A tty keeps its exclusive flag while anyone has it open, so it is cleared by hand
    // here too: otherwise a failed set-up could leave the device barred to others.
    if (exclusive_) {
        ReleaseExclusiveUse();
    }
    close(fd_);
}

void SerialDevice::ReleaseExclusiveUse()
{
    saved_.Restore(fd_);
    ioctl(fd_, TIOCNXCL);
    flock(fd_, LOCK_UN);
    lock_.Release();
    // Last, so that a process that ends in the middle of the close still has it all put back.
    releaseAtAbnormalEnd_.Disarm();
    exclusive_ = false;
}
