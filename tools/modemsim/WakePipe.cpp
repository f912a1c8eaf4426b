#include "tools/modemsim/WakePipe.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace modemsim {

WakePipe::WakePipe()
{
    if (pipe2(fds_, O_NONBLOCK | O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe2");
    }
}

WakePipe::~WakePipe()
{
    close(fds_[0]);
    close(fds_[1]);
}

void WakePipe::Signal() const
{
    // A full pipe already holds a wake-up, so a write that fails with EAGAIN loses nothing.
    char byte = 1;
    [[maybe_unused]] ssize_t written = write(fds_[1], &byte, 1);
}

void WakePipe::Drain() const
{
    char buffer[64];
    while (read(fds_[0], buffer, sizeof buffer) > 0) {
    }
}

} // namespace modemsim
