#pragma once

#include <cstdint>
#include <memory>

// A fixed ring of bytes from one producer thread to one consumer thread. Every operation
// but Clear runs whole inside the process-wide critical section, so no two ring operations
// of the process ever overlap.
//
// It holds at most Size - 1 unread bytes; one position always stays free, which is how
// empty and full differ. The ring tests neither limit itself: the producer puts only while
// FreeSpace() is above 0, and the consumer takes only after IsEmpty() said false, which
// stays true as long as it alone takes.
class TCircularBuffer {
public:
    // Size is at least 2.
    explicit TCircularBuffer(std::uint16_t size);
    virtual ~TCircularBuffer() = default;
    TCircularBuffer(const TCircularBuffer&) = delete;
    TCircularBuffer& operator=(const TCircularBuffer&) = delete;

    void Put(std::uint8_t byte);
    std::uint8_t Get();
    // The byte Get would take, left in the ring.
    std::uint8_t Peek();
    bool IsEmpty();
    // Takes bytes until it first finds the ring empty. Not atomic as a whole: bytes put
    // meanwhile go too, as long as it has not yet seen the ring empty.
    void Clear();
    // How many more bytes may be put now. Only the consumer makes it grow.
    std::int32_t FreeSpace();

    std::int32_t NextIndex(std::int32_t index) const;
    std::int32_t PrevIndex(std::int32_t index) const;

private:
    // The next byte to take.
    std::int32_t ReadPos;
    // The last byte stored, so a store advances first and then writes.
    std::int32_t WritePos;
    const std::int32_t Size;
    const std::unique_ptr<std::uint8_t[]> Data;
};
