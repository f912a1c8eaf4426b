/*
 * Reads and changes a terminal's line settings through the kernel's termios2 requests, which carry
 * speeds as plain numbers. The changing functions take the master, fetch the current settings,
 * alter some flags and write the whole structure back, so whatever they do not touch is kept. The
 * functions that take a path open the device for the length of one call. A failed open or request
 * throws.
 */
#include "tests/support/PseudoTerminal.h"

// The kernel's termios2 clashes with the C library's <termios.h>: nothing else of tty here.
#include <asm/termbits.h>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

unsigned DataBits(tcflag_t cflag)
{
    switch (cflag & CSIZE) {
    case CS5:
        return 5;
    case CS6:
        return 6;
    case CS7:
        return 7;
    default:
        return 8;
    }
}

// IXOFF and IXANY do not count here, so settings can be raw and still report inputXonXoff or
// restartOnAnyByte.
bool IsRaw(const struct termios2& settings)
{
    const bool lineEditing = (settings.c_lflag & (ICANON | ECHO | ISIG | IEXTEN)) != 0;
    const bool inputMapping = (settings.c_iflag & (ICRNL | INLCR | IGNCR | IXON | ISTRIP | BRKINT | PARMRK)) != 0;
    const bool outputMapping = (settings.c_oflag & OPOST) != 0;
    return !lineEditing && !inputMapping && !outputMapping;
}

// An open of the device of its own, as any other program makes. Root's opens pass a
// device that bars others, so the test can look at one that is held.
struct SlaveDescriptor {
    // O_NONBLOCK keeps the open from waiting for a carrier when CLOCAL is off; O_NOCTTY keeps the
    // device from becoming the test's controlling terminal.
    explicit SlaveDescriptor(const std::string& path)
        : fd(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC))
    {
        if (fd < 0) {
            throw std::runtime_error("cannot open " + path);
        }
    }
    ~SlaveDescriptor() { close(fd); }
    SlaveDescriptor(const SlaveDescriptor&) = delete;
    SlaveDescriptor& operator=(const SlaveDescriptor&) = delete;

    const int fd;
};

// On a pseudo-terminal the master's mode requests act on the slave.
struct termios2 SlaveSettings(int master)
{
    struct termios2 settings {};
    if (ioctl(master, TCGETS2, &settings) != 0) {
        throw std::runtime_error("TCGETS2 failed");
    }
    return settings;
}

void ChangeSlaveSettings(int master, const struct termios2& settings)
{
    // TCSETS2 applies at once: it neither waits for pending output nor discards input.
    if (ioctl(master, TCSETS2, &settings) != 0) {
        throw std::runtime_error("TCSETS2 failed");
    }
}

} // namespace

PeerLineSettings ReadPeerLineSettings(int fd)
{
    const struct termios2 settings = SlaveSettings(fd);
    return PeerLineSettings{
        .inputSpeed = settings.c_ispeed,
        .outputSpeed = settings.c_ospeed,
        .dataBits = DataBits(settings.c_cflag),
        .parity = (settings.c_cflag & PARENB) != 0,
        .oddParity = (settings.c_cflag & PARODD) != 0,
        .twoStopBits = (settings.c_cflag & CSTOPB) != 0,
        .raw = IsRaw(settings),
        .ignoresModemLines = (settings.c_cflag & CLOCAL) != 0,
        .receiverOn = (settings.c_cflag & CREAD) != 0,
        .outputXonXoff = (settings.c_iflag & IXON) != 0,
        .inputXonXoff = (settings.c_iflag & IXOFF) != 0,
        .restartOnAnyByte = (settings.c_iflag & IXANY) != 0,
        .hardwareHandshake = (settings.c_cflag & CRTSCTS) != 0,
    };
}

PeerLineSettings DeviceLineSettings(const std::string& path)
{
    const SlaveDescriptor slave(path);
    return ReadPeerLineSettings(slave.fd);
}

bool DeviceBarsOtherOpens(const std::string& path)
{
    const SlaveDescriptor slave(path);
    int exclusive = 0;
    // Asked on a descriptor of the slave side, because the flag belongs to that side.
    if (ioctl(slave.fd, TIOCGEXCL, &exclusive) != 0) {
        throw std::runtime_error("TIOCGEXCL failed");
    }
    return exclusive != 0;
}

void ScramblePeerLineSettings(int master)
{
    struct termios2 settings = SlaveSettings(master);
    // The speed fields are cleared first, as the new speed codes are only OR-ed in.
    settings.c_cflag &= ~(CBAUD | CIBAUD | CLOCAL);
    // BOTHER makes the kernel take the speeds from c_ospeed and c_ispeed, the latter through the
    // copy shifted by IBSHIFT. PARODD is set without PARENB, so a later read gives oddParity true
    // and parity false.
    settings.c_cflag |= BOTHER | (BOTHER << IBSHIFT) | CSTOPB | PARODD;
    settings.c_ispeed = settings.c_ospeed = 9600;
    settings.c_lflag |= ICANON | ECHO | ISIG | IEXTEN;
    settings.c_iflag |= ICRNL | IXON | IXOFF | IXANY;
    settings.c_oflag |= OPOST;
    ChangeSlaveSettings(master, settings);
}

void SetPeerHardwareHandshake(int master, bool on)
{
    struct termios2 settings = SlaveSettings(master);
    settings.c_cflag = on ? settings.c_cflag | CRTSCTS : settings.c_cflag & ~CRTSCTS;
    ChangeSlaveSettings(master, settings);
}

void MakePeerRaw(int master)
{
    struct termios2 settings = SlaveSettings(master);
    // Together with the two masks below, this clears every flag that IsRaw tests. IXOFF, IXANY and
    // the control flags stay, so after ScramblePeerLineSettings the speed is still 9600 with two
    // stop bits.
    settings.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    settings.c_oflag &= ~OPOST;
    settings.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    ChangeSlaveSettings(master, settings);
}
