/*
 * Opens a pseudo-terminal, publishes its slave path in a COMn variable and moves bytes over the
 * master. The master never blocks, so Send and Receive wait in poll and check a deadline on a
 * steady clock. System calls that fail for good while opening or sending throw with their errno.
 */
#include "tests/support/PseudoTerminal.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Call it straight after the failing call, before another one changes errno.
[[noreturn]] void Fail(const char* what)
{
    throw std::runtime_error(std::string(what) + " failed: errno " + std::to_string(errno));
}

} // namespace

PseudoTerminal::PseudoTerminal()
{
    // Non-blocking, so that a test whose program stops reading fails instead of hanging.
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    // The slave can be opened only after grantpt and unlockpt have succeeded.
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
        Fail("posix_openpt");
    }
    char name[128] = {};
    if (ptsname_r(master_, name, sizeof name) != 0) {
        Fail("ptsname_r");
    }
    slavePath_ = name;
}

PseudoTerminal::~PseudoTerminal()
{
    CloseMaster();
}

void PseudoTerminal::ServeAs(unsigned comNumber) const
{
    // The variable belongs to the whole process and outlives this object; a later call for the
    // same number replaces it.
    setenv(("COM" + std::to_string(comNumber)).c_str(), slavePath_.c_str(), 1);
}

bool PseudoTerminal::Send(std::string_view bytes, std::chrono::milliseconds wait) const
{
    const auto deadline = Clock::now() + wait;
    while (!bytes.empty() && Clock::now() < deadline) {
        const ssize_t written = write(master_, bytes.data(), bytes.size());
        if (written > 0) {
            // A write may take only part of the bytes; the next round sends the rest.
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno == EAGAIN) {
            pollfd watched{master_, POLLOUT, 0};
            // Waits in slices of 10 ms, so that the deadline is checked even if no room comes.
            poll(&watched, 1, 10);
        } else if (errno != EINTR) {
            Fail("write to master");
        }
    }
    return bytes.empty();
}

std::string PseudoTerminal::Receive(std::size_t count, std::chrono::milliseconds wait) const
{
    const auto deadline = Clock::now() + wait;
    std::string received;
    while (received.size() < count && Clock::now() < deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd watched{master_, POLLIN, 0};
        // The cast drops fractions, so 0.4 ms left would become 0 and poll would not wait; adding
        // 1 avoids a busy loop.
        if (poll(&watched, 1, static_cast<int>(left.count()) + 1) <= 0 || (watched.revents & POLLIN) == 0) {
            // No slave open at the moment (the program is between a close and an open):
            // the master reports a hang-up until it comes back.
            usleep(1000);
            continue;
        }
        char chunk[4096];
        // Never reads beyond count, so later bytes stay for the next call: a count of 5000 allows
        // at most 4096 bytes, then 904.
        const ssize_t got = read(master_, chunk, std::min(sizeof chunk, count - received.size()));
        if (got > 0) {
            received.append(chunk, static_cast<std::size_t>(got));
        }
    }
    return received;
}

std::string PseudoTerminal::ReceiveFor(std::chrono::milliseconds wait) const
{
    // The largest size_t is never reached, so only the deadline ends the call.
    return Receive(static_cast<std::size_t>(-1), wait);
}

void PseudoTerminal::CloseMaster()
{
    if (master_ >= 0) {
        close(master_);
        // Marks the master as closed, so the destructor does not close a number that may since
        // belong to another file.
        master_ = -1;
    }
}
