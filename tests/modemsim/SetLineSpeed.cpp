// Kept apart from SlaveClient.cpp: <asm/termbits.h> and <termios.h> declare the same
// structures and cannot meet in one file.
#include <asm/termbits.h>
#include <cerrno>
#include <sys/ioctl.h>
#include <system_error>

void SetLineSpeed(int fd, unsigned bitsPerSecond)
{
    termios2 settings{};
    if (ioctl(fd, TCGETS2, &settings) != 0) {
        throw std::system_error(errno, std::generic_category(), "TCGETS2");
    }
    settings.c_cflag &= ~static_cast<tcflag_t>(CBAUD);
    settings.c_cflag |= BOTHER;
    settings.c_ispeed = bitsPerSecond;
    settings.c_ospeed = bitsPerSecond;
    if (ioctl(fd, TCSETS2, &settings) != 0) {
        throw std::system_error(errno, std::generic_category(), "TCSETS2");
    }
}
