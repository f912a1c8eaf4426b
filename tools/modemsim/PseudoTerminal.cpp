/*
 * Opens both ends of a pseudo-terminal and owns their descriptors. The order is fixed: the slave
 * can be opened only after the master has been granted and unlocked and its name is known. A
 * failing step throws with the errno of that step.
 */
#include "tools/modemsim/PseudoTerminal.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

namespace modemsim {

namespace {

[[noreturn]] void Fail(const char* what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

void MakeRaw(int fd)
{
    // The current settings are read first because cfmakeraw changes only some of the fields.
    termios settings{};
    if (tcgetattr(fd, &settings) != 0) {
        Fail("tcgetattr on the pseudo-terminal");
    }
    cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    if (tcsetattr(fd, TCSANOW, &settings) != 0) {
        Fail("tcsetattr on the pseudo-terminal");
    }
}

} // namespace

PseudoTerminal::PseudoTerminal()
{
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master_ < 0) {
        Fail("posix_openpt");
    }
    // The destructor does not run for a constructor that throws, so the descriptors opened so far
    // are closed here.
    try {
        if (grantpt(master_) != 0) {
            Fail("grantpt");
        }
        if (unlockpt(master_) != 0) {
            Fail("unlockpt");
        }
        char name[128];
        if (int error = ptsname_r(master_, name, sizeof name); error != 0) {
            // ptsname_r returns its error number, while Fail reads errno.
            errno = error;
            Fail("ptsname_r");
        }
        slavePath_ = name;
        slave_ = open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (slave_ < 0) {
            Fail("opening the pseudo-terminal's slave");
        }
        // Until the client sets the line up itself, a cooked slave would echo the modem's
        // answers back to it and turn the client's LF into CR LF.
        MakeRaw(slave_);
    } catch (...) {
        Close();
        throw;
    }
}

PseudoTerminal::~PseudoTerminal()
{
    Close();
}

void PseudoTerminal::ReleaseExclusive() const
{
    if (slave_ >= 0) {
        ioctl(slave_, TIOCNXCL);
    }
}

void PseudoTerminal::Close()
{
    if (slave_ >= 0) {
        close(slave_);
    }
    if (master_ >= 0) {
        close(master_);
    }
    // With both at -1 a second Close does nothing, so the destructor cannot close a number that
    // the process has since reused for another file.
    slave_ = -1;
    master_ = -1;
}

} // namespace modemsim
