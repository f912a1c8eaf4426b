#include "platform/os2/QueueCounts.h"

#include <cerrno>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>

namespace {

// An idle reader sleeps here until a byte arrives; the limit only lets it see its stop flag.
constexpr int ReceiveWaitMs = 100;
// A full transmit queue empties at the line's pace; the writer looks again soon.
constexpr int TransmitWaitMs = 10;

// A device that has hung up (an unplugged adapter, a closed pseudo-terminal master) fails
// the count itself, so its callers are told at once and pace themselves; poll answers at
// once here only in the moment of the hang-up.
bool AwaitReady(int fd, short event, int waitMs)
{
    pollfd watched{fd, event, 0};
    return poll(&watched, 1, waitMs) > 0 && (watched.revents & event) != 0;
}

int BytesWaiting(int fd, unsigned& count)
{
    int waiting = 0;
    if (ioctl(fd, FIONREAD, &waiting) != 0) {
        return errno;
    }
    count = static_cast<unsigned>(waiting);
    return 0;
}

} // namespace

int ReceiveQueueCount(int fd, unsigned& count)
{
    const int error = BytesWaiting(fd, count);
    if (error != 0 || count > 0) {
        return error;
    }
    AwaitReady(fd, POLLIN, ReceiveWaitMs);
    return BytesWaiting(fd, count);
}

int TransmitQueueCount(int fd, unsigned queueSize, unsigned& count)
{
    int queued = 0;
    if (ioctl(fd, TIOCOUTQ, &queued) != 0) {
        return errno;
    }
    const unsigned inQueue = static_cast<unsigned>(queued);
    count = AwaitReady(fd, POLLOUT, TransmitWaitMs) && inQueue < queueSize ? inQueue : queueSize;
    return 0;
}

int DiscardReceiveQueue(int fd)
{
    return tcflush(fd, TCIFLUSH) == 0 ? 0 : errno;
}
