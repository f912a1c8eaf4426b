/*
 * Opens the modem's slave terminal and moves bytes over it with time limits on reading. The
 * constructor locks the port, makes it exclusive and raw and sets its rate. The descriptor is
 * non-blocking, so Send and Read wait with poll, and the other reading methods are built on Read.
 * Bytes beyond what a call asks for stay in the terminal for the next one.
 */
#include "tests/modemsim/SlaveClient.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

namespace {

// Takes the reason from errno, so it has to be called right after the call that failed.
[[noreturn]] void Fail(const std::string& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

void MakeRaw(int fd)
{
    termios settings{};
    if (tcgetattr(fd, &settings) != 0) {
        Fail("tcgetattr");
    }
    // Without raw mode the terminal itself would echo the modem's bytes and translate CR and LF,
    // and no answer could be compared byte for byte.
    cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    if (tcsetattr(fd, TCSANOW, &settings) != 0) {
        Fail("tcsetattr");
    }
}

} // namespace

SlaveClient::SlaveClient(const std::string& path)
{
    fd_ = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        Fail("opening " + path);
    }
    try {
        if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            Fail("flock on " + path);
        }
        if (ioctl(fd_, TIOCEXCL) != 0) {
            Fail("TIOCEXCL on " + path);
        }
        MakeRaw(fd_);
        SetLineSpeed(fd_, 14400);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the descriptor is closed here.
        close(fd_);
        throw;
    }
}

SlaveClient::~SlaveClient()
{
    close(fd_);
}

void SlaveClient::Send(std::string_view bytes) const
{
    while (!bytes.empty()) {
        ssize_t written = write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno != EAGAIN && errno != EINTR) {
            Fail("writing to the slave");
        }
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else {
            pollfd wait{fd_, POLLOUT, 0};
            // The terminal is full or the write was interrupted; wait up to 100 ms for room, then
            // try again with what is left.
            poll(&wait, 1, 100);
        }
    }
}

std::string SlaveClient::Read(std::size_t count, std::chrono::milliseconds timeout) const
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point deadline = Clock::now() + timeout;
    std::string bytes;
    while (bytes.size() < count) {
        // Rounded up, so that 0.4 ms left still waits 1 ms instead of counting as time up.
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            break;
        }
        pollfd wait{fd_, POLLIN, 0};
        if (poll(&wait, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        char buffer[4096];
        // Never asks for more than is missing, so the start of a following answer is not
        // swallowed.
        std::size_t wanted = std::min(sizeof buffer, count - bytes.size());
        ssize_t got = read(fd_, buffer, wanted);
        if (got > 0) {
            bytes.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
            // End of file or a real error, as after a hang-up, ends the read early with what has
            // come so far.
            break;
        }
    }
    return bytes;
}

std::string SlaveClient::ReadUntil(std::string_view ending, std::chrono::milliseconds timeout) const
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point deadline = Clock::now() + timeout;
    std::string bytes;
    while (!bytes.ends_with(ending) && Clock::now() < deadline) {
        // One byte at a time, so that reading stops exactly at the ending.
        bytes += Read(1, std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()));
    }
    return bytes;
}

std::string SlaveClient::ReadFor(std::chrono::milliseconds span) const
{
    // No read reaches this count, so the time limit or a hang-up ends it.
    return Read(std::string::npos, span);
}

std::string SlaveClient::Exchange(std::string_view line, std::size_t expectedSize) const
{
    SendLine(line);
    return Read(expectedSize);
}
