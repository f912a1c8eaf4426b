/*
 * Spreads bytes over time without a timer: a chunk keeps its start and its time per byte, and each
 * byte's due time is computed from these. The caller asks NextDue how long to wait, sends what Due
 * returns and reports the sent part to Consume.
 */
#include "tools/modemsim/PacedQueue.h"

#include <algorithm>

namespace modemsim {

namespace {

constexpr unsigned BitsPerByte = 10;

PacedQueue::Clock::duration ByteTime(unsigned bitsPerSecond)
{
    if (bitsPerSecond == 0) {
        return PacedQueue::Clock::duration::zero();
    }
    // At 9600 bits per second a byte takes 10 / 9600 s, about 1.04 ms.
    return std::chrono::duration_cast<PacedQueue::Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(BitsPerByte) / bitsPerSecond));
}

} // namespace

PacedQueue::Clock::time_point PacedQueue::Chunk::DueOf(std::size_t index) const
{
    // index + 1, because a byte is due when its last bit has crossed: byte 0 comes one byte time
    // after start.
    return start + byteTime * static_cast<Clock::rep>(index + 1);
}

void PacedQueue::Push(std::string bytes, Clock::time_point notBefore, unsigned bitsPerSecond)
{
    if (bytes.empty()) {
        return;
    }
    Clock::time_point start = notBefore;
    if (!chunks_.empty()) {
        start = std::max(start, chunks_.back().End());
    }
    chunks_.push_back({std::move(bytes), 0, start, ByteTime(bitsPerSecond)});
}

std::string_view PacedQueue::Due(Clock::time_point now) const
{
    if (chunks_.empty()) {
        return {};
    }
    const Chunk& front = chunks_.front();
    if (now < front.DueOf(front.taken)) {
        return {};
    }
    std::size_t end = front.bytes.size();
    if (front.byteTime != Clock::duration::zero()) {
        // Whole byte times only: 2.5 of them since start give end = 2. The check above ensures
        // that end lies beyond taken.
        end = std::min(end, static_cast<std::size_t>((now - front.start) / front.byteTime));
    }
    // The view covers the front chunk alone and points into it, so it must not be used after
    // Consume drops that chunk.
    return std::string_view(front.bytes).substr(front.taken, end - front.taken);
}

// Needs a non-empty queue and a count no larger than what Due returned; a partial send leaves the
// rest at the front.
void PacedQueue::Consume(std::size_t count)
{
    Chunk& front = chunks_.front();
    front.taken += count;
    if (front.taken == front.bytes.size()) {
        chunks_.pop_front();
    }
}

std::optional<PacedQueue::Clock::time_point> PacedQueue::NextDue() const
{
    if (chunks_.empty()) {
        return std::nullopt;
    }
    return chunks_.front().DueOf(chunks_.front().taken);
}

} // namespace modemsim
