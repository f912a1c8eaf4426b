#include "tools/modemsim/LineLoop.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

namespace modemsim {

namespace {

using Clock = PacedQueue::Clock;

// The longest the thread sleeps while nothing happens: it bounds how long a client's
// exclusive mode stays on the terminal (see PseudoTerminal::ReleaseExclusive).
constexpr std::chrono::milliseconds IdleWake{20};

int MillisecondsUntil(Clock::time_point when, Clock::time_point now)
{
    if (when <= now) {
        return 0;
    }
    auto wait = std::chrono::ceil<std::chrono::milliseconds>(when - now);
    return static_cast<int>(std::min(wait, IdleWake).count());
}

// A read or write on the non-blocking master that found nothing to do for now.
bool NothingForNow(ssize_t count)
{
    return count < 0 && (errno == EAGAIN || errno == EINTR);
}

} // namespace

LineLoop::LineLoop(Transcript& transcript, Answer answer, unsigned bitsPerSecond)
    : transcript_(transcript), answer_(std::move(answer)), bitsPerSecond_(bitsPerSecond), thread_([this] { Run(); })
{
}

LineLoop::~LineLoop()
{
    Stop();
}

void LineLoop::Unplug()
{
    unplugRequested_ = true;
    wake_.Signal();
}

std::chrono::nanoseconds LineLoop::CpuTime()
{
    clockid_t clock{};
    timespec used{};
    if (!thread_.joinable() || pthread_getcpuclockid(thread_.native_handle(), &clock) != 0 ||
        clock_gettime(clock, &used) != 0) {
        return std::chrono::nanoseconds::zero();
    }
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

void LineLoop::Stop()
{
    if (!thread_.joinable()) {
        return;
    }
    stopRequested_ = true;
    wake_.Signal();
    thread_.join();
    line_.Close();
}

void LineLoop::Run()
{
    while (!stopRequested_) {
        WaitForWork();
        if (stopRequested_) {
            return;
        }
        if (unplugRequested_ && line_.IsOpen()) {
            Cut();
        }
        if (!line_.IsOpen()) {
            continue;
        }
        Receive();
        line_.ReleaseExclusive();
        AnswerArrivedLines();
        if (!line_.IsOpen()) {
            continue;
        }
        FeedStream(Clock::now());
        Send();
    }
}

void LineLoop::WaitForWork()
{
    Clock::time_point now = Clock::now();
    bool open = line_.IsOpen();
    bool sendNow = open && !outbound_.Due(now).empty();
    pollfd fds[2] = {
        {wake_.Fd(), POLLIN, 0},
        {open ? line_.Master() : -1, static_cast<short>(POLLIN | (sendNow ? POLLOUT : 0)), 0},
    };
    // Once the line is cut only Stop can bring work.
    poll(fds, 2, open ? PollTimeout(now) : -1);
    if (fds[0].revents != 0) {
        wake_.Drain();
    }
}

int LineLoop::PollTimeout(Clock::time_point now) const
{
    int timeout = static_cast<int>(IdleWake.count());
    if (auto next = inbound_.NextDue()) {
        timeout = std::min(timeout, MillisecondsUntil(*next, now));
    }
    // Bytes that are due but wait for room on the line are left to POLLOUT.
    if (auto next = outbound_.NextDue(); next && *next > now) {
        timeout = std::min(timeout, MillisecondsUntil(*next, now));
    }
    // While bytes still wait to leave, the stream's next byte waits with them.
    if (stream_ && outbound_.Empty()) {
        timeout = std::min(timeout, MillisecondsUntil(stream_->next, now));
    }
    return timeout;
}

void LineLoop::Receive()
{
    char buffer[4096];
    for (;;) {
        ssize_t count = read(line_.Master(), buffer, sizeof buffer);
        if (count > 0) {
            std::string bytes(buffer, static_cast<std::size_t>(count));
            transcript_.Record(Direction::Received, bytes);
            inbound_.Push(std::move(bytes), Clock::now(), bitsPerSecond_);
            continue;
        }
        if (NothingForNow(count)) {
            return;
        }
        Break("reading", count == 0 ? 0 : errno);
        return;
    }
}

void LineLoop::AnswerArrivedLines()
{
    for (;;) {
        std::string_view arrived = inbound_.Due(Clock::now());
        if (arrived.empty()) {
            return;
        }
        std::vector<std::string> lines = assembler_.Feed(arrived);
        inbound_.Consume(arrived.size());
        for (const std::string& line : lines) {
            AnswerLine(line);
            if (!line_.IsOpen()) {
                return;
            }
        }
    }
}

void LineLoop::AnswerLine(const std::string& line)
{
    Response response = answer_(line);
    Clock::time_point now = Clock::now();
    if (held_) {
        outbound_.Push(std::move(*held_), now, bitsPerSecond_);
        held_.reset();
    }
    if (response.unplug) {
        Cut();
    } else if (response.late) {
        held_ = std::move(response.bytes);
    } else {
        outbound_.Push(std::move(response.atOnce), now, bitsPerSecond_);
        outbound_.Push(std::move(response.bytes), now + response.delay, bitsPerSecond_);
    }
    if (response.stream) {
        stream_ = RunningStream{*response.stream, now + response.delay + response.stream->every};
    }
}

// The next filler byte is queued only once everything before it has left, so a client that
// stops reading holds the stream back instead of letting it pile up here.
void LineLoop::FeedStream(Clock::time_point now)
{
    if (!stream_ || now < stream_->next || !outbound_.Empty()) {
        return;
    }
    outbound_.Push(std::string(1, stream_->stream.filler), now, bitsPerSecond_);
    stream_->next = now + stream_->stream.every;
}

void LineLoop::Send()
{
    for (;;) {
        std::string_view due = outbound_.Due(Clock::now());
        if (due.empty()) {
            return;
        }
        const long count = transcript_.RecordSent(due, [this](std::string_view bytes) {
            return static_cast<long>(write(line_.Master(), bytes.data(), bytes.size()));
        });
        if (count > 0) {
            outbound_.Consume(static_cast<std::size_t>(count));
            continue;
        }
        if (NothingForNow(count)) {
            return;
        }
        Break("writing", count == 0 ? 0 : errno);
        return;
    }
}

// What is still on its way in either direction, and a late answer held back, go with the
// line: there is no wire left to carry them. The flag goes first, so that whoever sees the
// hang-up also sees the modem unplugged.
void LineLoop::Cut()
{
    unplugged_ = true;
    line_.Close();
    inbound_.Clear();
    outbound_.Clear();
    held_.reset();
    stream_.reset();
}

// The slave descriptor that the line keeps open rules out the hang-up of a closed port, so
// a failing master means the terminal itself is gone; the modem then behaves as unplugged.
void LineLoop::Break(const char* what, int error)
{
    std::fprintf(stderr, "modemsim: %s the master of %s failed: %s; the line is cut\n", what, line_.SlavePath().c_str(),
                 error == 0 ? "end of file" : std::strerror(error));
    Cut();
}

} // namespace modemsim
