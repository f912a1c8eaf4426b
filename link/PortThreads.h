#pragma once

#include "link/CircularBuffer.h"
#include "platform/classlib/Event.h"
#include "platform/classlib/Thread.h"
#include "platform/os2/Os2Types.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/ShortString.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <mutex>

// The two threads between the COM port and the main thread. The connection hands each its
// own copy of the port handle and starts them; every other call comes from the main thread.
// A driver call that fails (a closed handle) moves nothing and the loop goes on.
//
// The main thread never spins while it waits for them: each thread sets an event when it has
// done what the main thread may be waiting for (bytes moved in, the last queued byte taken),
// and the main thread blocks on that event for at most LinkWaitLimit before it tests again.

// The longest one wait of the main thread on a port thread lasts; between two such waits the
// main thread tests its own conditions (a time-out, window messages) as often as it did when
// it polled.
constexpr std::chrono::milliseconds LinkWaitLimit{10};

// A line read without a deadline of its own ends only at its CR or at ReplyTimeout of silence.
constexpr TDateTime NoDeadline = std::numeric_limits<TDateTime>::infinity();

// The driver's answers to one thread's queries on its handle. A query that fails once may be
// a passing hitch; a handle whose queries fail again and again, a short pause apart, is dead.
class QueryFailures {
public:
    // After a failed query: true once the handle counts as dead; until then it pauses.
    bool DeadAfterOneMore();
    void Answered();

private:
    int inARow_ = 0;
};

// Moves every received byte into its ring; the main thread takes them out.
class TcomportThread : public TThread {
public:
    explicit TcomportThread(bool CreateSuspended);
    ~TcomportThread() override;

    // Only when IsEmpty() has just said false.
    std::uint8_t ReadByte();
    // The byte ReadByte would take, left in the ring; only when IsEmpty() has just said false.
    std::uint8_t PeekByte();
    bool IsEmpty();
    // Drops what the ring holds and what the driver has received but the reader not yet
    // moved, so that nothing received before the call is read after it.
    void ClearBuffer();
    // Returns at once when the ring holds a byte; otherwise once the reader has moved one in,
    // or after LinkWaitLimit.
    void AwaitBytes();
    // The next line without its CR and with every LF dropped, at most 255 characters; more
    // are dropped until the CR. Raises Exception "Timeout" once ReplyTimeout passes without a
    // byte taken, once deadline has passed before the CR was taken, and at once when the ring
    // is empty and the handle dead; the bytes taken until then are gone.
    ShortString ReadLine(TDateTime deadline = NoDeadline);

    // True once nothing more can arrive on the handle the reader holds: its device has hung
    // up or failed (an adapter pulled, the far end of a pseudo-terminal closed), or the
    // connection has closed it. Bytes moved before are still in the ring.
    bool HandleDead() const;

    // For the tests only, which wait on it until a reply has fully arrived: how many bytes
    // the reader has put into its ring since it started. The program never reads it.
    std::uint64_t BytesMovedIn() const { return bytesMovedIn_.load(); }

    std::atomic<HFILE> PortHandle{0};

protected:
    void Execute() override;

private:
    void MoveReceivedBytes();
    std::int32_t MoveBytes(HFILE handle, std::int32_t waiting);
    void GiveUp(HFILE handle);

    TCircularBuffer Buffer;
    // Set with every byte put into the ring.
    TEvent bytesMoved_;
    // Held while bytes pass from the driver into the ring, so that ClearBuffer finds none
    // half way: taken out of the driver before it, put into the ring after it.
    std::mutex moving_;
    std::atomic<std::uint64_t> bytesMovedIn_{0};
    // The handle the reader gave up on; 0 while it has given up on none.
    std::atomic<HFILE> deadHandle_{0};
    QueryFailures failures_;
};

// Sends the bytes queued in its ring one at a time, each when the driver has room.
class TcomportOutThread : public TThread {
public:
    explicit TcomportOutThread(bool CreateSuspended);
    ~TcomportOutThread() override;

    // Queues the characters and returns at once. The ring holds 4095 unsent bytes and this
    // does not test for room: callers wait for IsEmpty() before they queue much more.
    void Write(const ShortString& text);
    // True once every byte queued has been taken; the last may still be on its way out.
    bool IsEmpty();
    // Returns at once when the ring is empty; otherwise once the writer has taken the last
    // byte, or after LinkWaitLimit.
    void AwaitEmpty();

    // For the tests only, which tell by them that a command wakes the writer: how the
    // writer's waits for a command have ended, woken by a command queued or run out with the
    // ring still empty. The program never reads them.
    std::uint64_t IdleWaitsWoken() const { return idleWaitsWoken_.load(); }
    std::uint64_t IdleWaitsRunOut() const { return idleWaitsRunOut_.load(); }

    std::atomic<HFILE> PortHandle{0};

protected:
    void Execute() override;

private:
    // False when the thread was told to stop while the ring was empty.
    bool AwaitQueuedByte();
    void SendByteIfRoom();

    TCircularBuffer Buffer;
    // Set by every Write, and to stop the thread.
    TEvent queued_;
    // Set when the writer has taken the last byte queued.
    TEvent emptied_;
    QueryFailures failures_;
    std::atomic<std::uint64_t> idleWaitsWoken_{0};
    std::atomic<std::uint64_t> idleWaitsRunOut_{0};
};
