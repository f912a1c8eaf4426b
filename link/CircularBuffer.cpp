#include "link/CircularBuffer.h"

#include "platform/os2/Scheduling.h"

namespace {

class CriticalSection {
public:
    CriticalSection() { DosEnterCritSec(); }
    ~CriticalSection() { DosExitCritSec(); }
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;
};

} // namespace

TCircularBuffer::TCircularBuffer(std::uint16_t size)
    : ReadPos(0), WritePos(size - 1), Size(size), Data(std::make_unique<std::uint8_t[]>(size))
{
}

void TCircularBuffer::Put(std::uint8_t byte)
{
    const CriticalSection section;
    WritePos = NextIndex(WritePos);
    Data[WritePos] = byte;
}

std::uint8_t TCircularBuffer::Get()
{
    const CriticalSection section;
    const std::uint8_t byte = Data[ReadPos];
    ReadPos = NextIndex(ReadPos);
    return byte;
}

std::uint8_t TCircularBuffer::Peek()
{
    const CriticalSection section;
    return Data[ReadPos];
}

bool TCircularBuffer::IsEmpty()
{
    const CriticalSection section;
    return PrevIndex(ReadPos) == WritePos;
}

void TCircularBuffer::Clear()
{
    while (!IsEmpty()) {
        Get();
    }
}

std::int32_t TCircularBuffer::FreeSpace()
{
    const CriticalSection section;
    const std::int32_t unread = (WritePos - ReadPos + 1 + Size) % Size;
    return Size - 1 - unread;
}

std::int32_t TCircularBuffer::NextIndex(std::int32_t index) const
{
    const std::int32_t next = index + 1;
    return next >= Size ? 0 : next;
}

std::int32_t TCircularBuffer::PrevIndex(std::int32_t index) const
{
    const std::int32_t previous = index - 1;
    return previous < 0 ? Size - 1 : previous;
}
