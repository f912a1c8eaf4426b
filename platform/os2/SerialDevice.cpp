#include "platform/os2/SerialDevice.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The COM driver does no line editing and needs no carrier: every byte passes as it is,
// and the port works with the modem-control lines as they happen to be.
int SetRawMode(int fd)
{
    termios settings{};
    if (tcgetattr(fd, &settings) != 0) {
        return errno;
    }
    cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    return tcsetattr(fd, TCSANOW, &settings) == 0 ? 0 : errno;
}

} // namespace

std::shared_ptr<SerialDevice> SerialDevice::OpenExclusive(const std::string& path, int& error)
{
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return nullptr;
    }
    std::shared_ptr<SerialDevice> device(new SerialDevice(fd));
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 || ioctl(fd, TIOCEXCL) != 0) {
        error = errno;
        return nullptr;
    }
    device->exclusive_ = true;
    error = SetRawMode(fd);
    return error == 0 ? device : nullptr;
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
    ioctl(fd_, TIOCNXCL);
    flock(fd_, LOCK_UN);
    exclusive_ = false;
}
