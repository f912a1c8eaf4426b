#include "link/PortThreads.h"

#include "link/Unit5.h"
#include "platform/classlib/Exception.h"
#include "platform/os2/Scheduling.h"
#include "platform/os2/SerialPort.h"

#include <algorithm>

namespace {

constexpr std::uint16_t RingSize = 4096;
constexpr std::uint8_t LF = 10;
constexpr std::uint8_t CR = 13;
// The writer is woken by every command queued; the limit only makes it see its stop flag.
constexpr std::chrono::milliseconds IdleWriterWait{100};
// The driver answers at once when bytes wait that the full ring cannot take; without this
// pause the reader would spin until the main thread has made room.
constexpr ULONG StalledPortPause = 10;
// A handle whose device has hung up or failed, or that the connection has closed, moves
// nothing any more; the thread looks this often whether it has been handed another.
constexpr ULONG DeadHandlePause = 100;
// A query that fails once may be a passing hitch of the driver; one that fails this many
// times in a row, StalledPortPause apart, names a handle that is dead.
constexpr int FailuresOfADeadHandle = 5;

struct QueueCount {
    std::uint16_t Count = 0;
    std::uint16_t Size = 0;
};

// The driver answers a queue query on a live port; on a handle that the connection has
// closed, or whose device has hung up or failed, it fails at once.
bool QueryQueue(HFILE handle, ULONG function, QueueCount& queue)
{
    std::uint8_t packet[4] = {};
    if (DosDevIOCtl(handle, IOCTL_ASYNC, function, nullptr, 0, packet, sizeof packet) != NO_ERROR) {
        return false;
    }
    queue.Count = static_cast<std::uint16_t>(packet[0] | (packet[1] << 8));
    queue.Size = static_cast<std::uint16_t>(packet[2] | (packet[3] << 8));
    return true;
}

void AwaitAnotherHandle(const std::atomic<HFILE>& current, HFILE dead, const TThread& thread)
{
    while (current.load() == dead && !thread.Terminated()) {
        DosSleep(DeadHandlePause);
    }
}

} // namespace

bool QueryFailures::DeadAfterOneMore()
{
    if (++inARow_ < FailuresOfADeadHandle) {
        DosSleep(StalledPortPause);
        return false;
    }
    inARow_ = 0;
    return true;
}

void QueryFailures::Answered()
{
    inARow_ = 0;
}

TcomportThread::TcomportThread(bool CreateSuspended) : TThread(CreateSuspended), Buffer(RingSize)
{
    AfterConstruction();
}

TcomportThread::~TcomportThread()
{
    StopAndWait();
}

std::uint8_t TcomportThread::ReadByte()
{
    return Buffer.Get();
}

std::uint8_t TcomportThread::PeekByte()
{
    return Buffer.Peek();
}

bool TcomportThread::IsEmpty()
{
    return Buffer.IsEmpty();
}

void TcomportThread::ClearBuffer()
{
    const std::lock_guard moving(moving_);
    // A handle that no longer names an open port has nothing to drop.
    DosDevIOCtl(PortHandle.load(), IOCTL_GENERAL, DEV_FLUSHINPUT, nullptr, 0, nullptr, 0);
    Buffer.Clear();
}

void TcomportThread::AwaitBytes()
{
    if (Buffer.IsEmpty()) {
        bytesMoved_.WaitFor(LinkWaitLimit);
    }
}

// A byte just taken resets the silence, so the limits are tested only while the line waits
// for its next byte: a line whose bytes have all reached the ring is read to its end. A line
// that keeps arriving finds the ring empty again and again, since taking a byte costs far less
// than the reader's moving it in.
ShortString TcomportThread::ReadLine(TDateTime deadline)
{
    ShortString line;
    TDateTime lastByte = Now();
    for (;;) {
        // Looked at before the ring: whatever the reader moved before it gave the handle up
        // is in the ring by then, and is read first.
        const bool dead = HandleDead();
        if (Buffer.IsEmpty()) {
            if (dead) {
                throw Exception("Timeout");
            }
            AwaitBytes();
            if (Elapsed(lastByte, ReplyTimeout) || Now() >= deadline) {
                throw Exception("Timeout");
            }
            continue;
        }
        lastByte = Now();
        const std::uint8_t byte = Buffer.Get();
        if (byte == CR) {
            return line;
        }
        if (byte != LF) {
            line += static_cast<char>(byte);
        }
    }
}

void TcomportThread::Execute()
{
    for (;;) {
        MoveReceivedBytes();
        DosSleep(0);
        if (Terminated()) {
            return;
        }
    }
}

// Moves no more than the ring has room for: the rest stays in the driver's queue until the
// main thread has taken some, so a flood loses nothing.
void TcomportThread::MoveReceivedBytes()
{
    const HFILE handle = PortHandle.load();
    QueueCount queue;
    if (!QueryQueue(handle, ASYNC_GETINQUECOUNT, queue)) {
        if (failures_.DeadAfterOneMore()) {
            GiveUp(handle);
        }
        return;
    }
    failures_.Answered();
    if (MoveBytes(handle, queue.Count) == 0 && queue.Count > 0) {
        DosSleep(StalledPortPause);
    }
}

// Whoever waits for bytes is told at once that none will come, and the reader stops asking
// the dead handle until the connection hands it another.
void TcomportThread::GiveUp(HFILE handle)
{
    deadHandle_ = handle;
    bytesMoved_.SetEvent();
    AwaitAnotherHandle(PortHandle, handle, *this);
}

bool TcomportThread::HandleDead() const
{
    const HFILE handle = PortHandle.load();
    return handle != 0 && handle == deadHandle_.load();
}

// How many bytes it could move: as many as wait, or as the ring has room for.
std::int32_t TcomportThread::MoveBytes(HFILE handle, std::int32_t waiting)
{
    const std::lock_guard moving(moving_);
    const std::int32_t toMove = std::min(waiting, Buffer.FreeSpace());
    for (std::int32_t i = 0; i < toMove; ++i) {
        std::uint8_t byte = 0;
        ULONG actual = 0;
        if (DosRead(handle, &byte, 1, actual) == NO_ERROR && actual == 1) {
            Buffer.Put(byte);
            ++bytesMovedIn_;
            bytesMoved_.SetEvent();
        }
    }
    return toMove;
}

TcomportOutThread::TcomportOutThread(bool CreateSuspended) : TThread(CreateSuspended), Buffer(RingSize)
{
    AfterConstruction();
}

TcomportOutThread::~TcomportOutThread()
{
    Terminate();
    queued_.SetEvent();
    StopAndWait();
}

void TcomportOutThread::Write(const ShortString& text)
{
    for (const char c : text.view()) {
        Buffer.Put(static_cast<std::uint8_t>(c));
    }
    queued_.SetEvent();
}

bool TcomportOutThread::IsEmpty()
{
    return Buffer.IsEmpty();
}

void TcomportOutThread::AwaitEmpty()
{
    if (!Buffer.IsEmpty()) {
        emptied_.WaitFor(LinkWaitLimit);
    }
}

void TcomportOutThread::Execute()
{
    for (;;) {
        if (!AwaitQueuedByte()) {
            return;
        }
        SendByteIfRoom();
        DosSleep(0);
        if (Terminated()) {
            return;
        }
    }
}

bool TcomportOutThread::AwaitQueuedByte()
{
    while (Buffer.IsEmpty()) {
        if (queued_.WaitFor(IdleWriterWait) == TWaitResult::wrSignaled) {
            ++idleWaitsWoken_;
        } else {
            ++idleWaitsRunOut_;
        }
        if (Terminated()) {
            return false;
        }
    }
    return true;
}

void TcomportOutThread::SendByteIfRoom()
{
    const HFILE handle = PortHandle.load();
    QueueCount queue;
    if (!QueryQueue(handle, ASYNC_GETOUTQUECOUNT, queue)) {
        // Nothing leaves through a dead handle; what is queued waits for the next.
        if (failures_.DeadAfterOneMore()) {
            AwaitAnotherHandle(PortHandle, handle, *this);
        }
        return;
    }
    failures_.Answered();
    if (queue.Count >= queue.Size) {
        return;
    }
    const std::uint8_t byte = Buffer.Get();
    if (Buffer.IsEmpty()) {
        emptied_.SetEvent();
    }
    ULONG written = 0;
    // The driver has just reported room, so it refuses the byte only when the port went
    // away in between (closed, unplugged): there is nobody left to send it to, and it is
    // dropped.
    DosWrite(handle, &byte, 1, written);
}
