#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace modemsim {

enum class Direction { Received, Sent };

// A run of bytes that crossed the line in one direction; runs in the same direction that
// follow each other are joined, so the events do not depend on how reads and writes fell.
struct Event {
    Direction direction;
    std::string bytes;

    bool operator==(const Event&) const = default;
};

// Everything the modem received and sent, in order, and each command line it received.
// Safe to use from any thread.
class Transcript {
public:
    void Record(Direction direction, std::string_view bytes);
    // Sends the bytes with send, which gives how many it sent (or a negative number), and
    // records those, under the transcript's lock: a client that has read them and then
    // looks at the transcript finds them in it.
    template <class Send>
    long RecordSent(std::string_view bytes, Send send);
    void RecordLine(std::string line);

    std::vector<Event> Events() const;
    std::vector<std::string> Lines() const;
    void Clear();

    // True once at least count lines have been recorded since the last Clear.
    bool WaitForLines(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    void Append(Direction direction, std::string_view bytes);

    mutable std::mutex mutex_;
    mutable std::condition_variable lineArrived_;
    std::vector<Event> events_;
    std::vector<std::string> lines_;
};

template <class Send>
long Transcript::RecordSent(std::string_view bytes, Send send)
{
    std::lock_guard lock(mutex_);
    const long sent = send(bytes);
    if (sent > 0) {
        Append(Direction::Sent, bytes.substr(0, static_cast<std::size_t>(sent)));
    }
    return sent;
}

// The events as text, one line each: "recv " or "sent ", then the bytes with CR, LF,
// backslash and every other byte outside printable ASCII written as \r, \n, \\ and \xHH.
std::string FormatTranscript(const std::vector<Event>& events);

} // namespace modemsim
