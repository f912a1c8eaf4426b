#pragma once

#include "link/CircularBuffer.h"
#include "platform/classlib/Thread.h"
#include "platform/os2/Os2Types.h"
#include "platform/rtl/ShortString.h"

#include <atomic>
#include <cstdint>

// The two threads between the COM port and the main thread. The connection hands each its
// own copy of the port handle and starts them; every other call comes from the main thread.
// A driver call that fails (a closed handle) moves nothing and the loop goes on.

// Moves every received byte into its ring; the main thread takes them out.
class TcomportThread : public TThread {
public:
    explicit TcomportThread(bool CreateSuspended);
    ~TcomportThread() override;

    // Only when IsEmpty() has just said false.
    std::uint8_t ReadByte();
    bool IsEmpty();
    void ClearBuffer();
    // The next line without its CR and with every LF dropped, at most 255 characters; more
    // are dropped until the CR. Raises Exception "Timeout" once ReplyTimeout passes without a
    // byte taken; the bytes taken until then are gone.
    ShortString ReadLine();

    std::atomic<HFILE> PortHandle{0};

protected:
    void Execute() override;

private:
    void MoveReceivedBytes();

    TCircularBuffer Buffer;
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

    std::atomic<HFILE> PortHandle{0};

protected:
    void Execute() override;

private:
    // False when the thread was told to stop while the ring was empty.
    bool AwaitQueuedByte();
    void SendByteIfRoom();

    TCircularBuffer Buffer;
};
