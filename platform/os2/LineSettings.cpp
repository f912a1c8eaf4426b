/*
 * Changes, saves and restores a tty's settings through the kernel's termios2 calls. Both setters
 * go through ChangeSettings, which reads the current settings, lets the caller alter its own
 * fields and writes the whole back, so whatever a setter does not touch survives.
 */
#include "platform/os2/LineSettings.h"

// termios2 is the kernel's own structure: it must not meet the C library's <termios.h>,
// which declares a different struct termios, so this file includes nothing else of tty.
#include <asm/termbits.h>
#include <cerrno>
#include <sys/ioctl.h>

namespace {

template <typename Change>
int ChangeSettings(int fd, Change change)
{
    struct termios2 settings {};
    if (ioctl(fd, TCGETS2, &settings) != 0) {
        return errno;
    }
    change(settings);
    return ioctl(fd, TCSETS2, &settings) == 0 ? 0 : errno;
}

tcflag_t SizeFlag(unsigned dataBits)
{
    switch (dataBits) {
    case 5:
        return CS5;
    case 6:
        return CS6;
    case 7:
        return CS7;
    default:
        return CS8;
    }
}

tcflag_t ParityFlags(Parity parity)
{
    switch (parity) {
    case Parity::Odd:
        return PARENB | PARODD;
    case Parity::Even:
        return PARENB;
    case Parity::Mark:
        // CMSPAR makes the parity bit constant: 1 with PARODD, 0 without.
        return PARENB | CMSPAR | PARODD;
    case Parity::Space:
        return PARENB | CMSPAR;
    case Parity::None:
        break;
    }
    return 0;
}

} // namespace

int SetBitRate(int fd, unsigned bitsPerSecond)
{
    return ChangeSettings(fd, [bitsPerSecond](struct termios2& settings) {
        // BOTHER makes the kernel take the rate from c_ospeed and c_ispeed instead of from a code
        // in c_cflag. The old code bits are cleared first, or they would mix with it; shifted by
        // IBSHIFT, it does the same for input.
        settings.c_cflag &= ~(CBAUD | CIBAUD);
        settings.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
        settings.c_ospeed = bitsPerSecond;
        settings.c_ispeed = bitsPerSecond;
    });
}

int SetCharacterFormat(int fd, const CharacterFormat& format)
{
    return ChangeSettings(fd, [&format](struct termios2& settings) {
        settings.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB);
        settings.c_cflag |= SizeFlag(format.DataBits) | ParityFlags(format.Parity);
        if (format.TwoStopBits) {
            settings.c_cflag |= CSTOPB;
        }
    });
}

// Defined here because the unique_ptr needs termios2 complete to delete it, and the header only
// declares it.
SavedLineSettings::SavedLineSettings() = default;
SavedLineSettings::~SavedLineSettings() = default;

int SavedLineSettings::Save(int fd)
{
    auto settings = std::make_unique<struct termios2>();
    if (ioctl(fd, TCGETS2, settings.get()) != 0) {
        return errno;
    }
    // Replaced only after a successful read, so a failed Save leaves any earlier settings in
    // place.
    settings_ = std::move(settings);
    return 0;
}

int SavedLineSettings::Restore(int fd) const
{
    if (!settings_) {
        return 0;
    }
    return ioctl(fd, TCSETS2, settings_.get()) == 0 ? 0 : errno;
}
