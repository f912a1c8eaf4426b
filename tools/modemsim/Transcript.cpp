/*
 * Keeps two records under one mutex: the raw bytes in both directions and the complete command
 * lines. Writers append and readers get copies, so a caller can work on a result while the line
 * goes on. FormatTranscript turns such a copy into text without touching the lock.
 */
#include "tools/modemsim/Transcript.h"

#include <cstdio>

namespace modemsim {

void Transcript::Record(Direction direction, std::string_view bytes)
{
    std::lock_guard lock(mutex_);
    Append(direction, bytes);
}

// The caller must hold mutex_, which is not recursive, so this must not lock it again.
void Transcript::Append(Direction direction, std::string_view bytes)
{
    if (bytes.empty()) {
        return;
    }
    // "AT" and then "E0" received in two reads become one event "ATE0"; a sent byte between them
    // would keep them apart.
    if (!events_.empty() && events_.back().direction == direction) {
        events_.back().bytes += bytes;
    } else {
        events_.push_back({direction, std::string(bytes)});
    }
}

void Transcript::RecordLine(std::string line)
{
    {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
    }
    // Notified after the lock is released, so a woken waiter need not block on it at once.
    lineArrived_.notify_all();
}

std::vector<Event> Transcript::Events() const
{
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<std::string> Transcript::Lines() const
{
    std::lock_guard lock(mutex_);
    return lines_;
}

void Transcript::Clear()
{
    std::lock_guard lock(mutex_);
    events_.clear();
    lines_.clear();
}

bool Transcript::WaitForLines(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    // The condition is tested before waiting, so lines already recorded count and a wake-up
    // without enough lines goes on waiting. At the timeout the result is the condition's value at
    // that moment.
    return lineArrived_.wait_for(lock, timeout, [&] { return lines_.size() >= count; });
}

namespace {

std::string Escaped(std::string_view bytes)
{
    std::string text;
    for (char c : bytes) {
        // char may be signed; as unsigned, byte 0xE9 compares above 0x7E and prints as \xE9.
        auto byte = static_cast<unsigned char>(c);
        if (c == '\r') {
            text += "\\r";
        } else if (c == '\n') {
            text += "\\n";
        } else if (c == '\\') {
            // Doubled so that a backslash from the line cannot be mistaken for the start of an
            // escape.
            text += "\\\\";
        } else if (byte < 0x20 || byte > 0x7E) {
            // Backslash, x, two digits and the terminating zero.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            text += hex;
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace

std::string FormatTranscript(const std::vector<Event>& events)
{
    std::string text;
    for (const Event& event : events) {
        text += event.direction == Direction::Received ? "recv " : "sent ";
        text += Escaped(event.bytes);
        text += '\n';
    }
    return text;
}

} // namespace modemsim
