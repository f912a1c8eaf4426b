#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace modemsim {

// Bytes on their way across the serial line, first in, first out. On a paced line a byte
// comes due once its ten bits (start, eight data, stop) have crossed at the line's rate; on
// an unpaced line it is due at once. A chunk never overtakes the one before it.
class PacedQueue {
public:
    using Clock = std::chrono::steady_clock;

    // bitsPerSecond 0: unpaced. The rate applies to the chunks pushed from then on.
    void Push(std::string bytes, Clock::time_point notBefore, unsigned bitsPerSecond);

    // The bytes at the front that are due at now.
    std::string_view Due(Clock::time_point now) const;
    void Consume(std::size_t count);

    // When the next byte comes due; none while the queue is empty.
    std::optional<Clock::time_point> NextDue() const;

    bool Empty() const { return chunks_.empty(); }
    void Clear() { chunks_.clear(); }

private:
    struct Chunk {
        std::string bytes;
        std::size_t taken = 0;
        Clock::time_point start;
        Clock::duration byteTime;
        Clock::time_point DueOf(std::size_t index) const;
        Clock::time_point End() const { return DueOf(bytes.size() - 1); }
    };
    std::deque<Chunk> chunks_;
};

} // namespace modemsim
