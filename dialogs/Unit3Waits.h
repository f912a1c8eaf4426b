#pragma once

#include "platform/os2/Os2Types.h"
#include "platform/rtl/DateTime.h"

#include <cstdint>

// How the dialogs wait for the modem. No wait spins: each pass blocks on the link until a
// port thread has moved what the wait is for, or for a few milliseconds, then the caller tests
// its own conditions again.

// What the dialogs give the modem to answer a command whose answer they do not read at once:
// the search's "&F0" and "E1V1", the read's "E1V1", a send's profile command and "&W" n. It
// handles no window messages.
constexpr ULONG AnswerPause = 250;

// Whether the window repaints and takes clicks while a wait goes on.
enum class WhileWaiting { WindowRuns, WindowHeld };

// What a pass waits for: bytes moved into the reader's ring, or the writer's ring emptied.
enum class LinkNews { Input, OutputTaken };

// One pass of a wait: blocks until the link has that news or a few milliseconds have passed,
// then lets the window run if it may.
void AwaitModem(LinkNews news, WhileWaiting window);

// Exception "Timeout" once ReplyTimeout has passed since start, and at once when the device
// has gone and nothing it sent is left to read: a modem that is gone will not answer.
void RaiseTimeoutOnceSpent(TDateTime start);

// Returns once the writer has taken every queued byte, which need not have left the port yet;
// raises "Timeout" when that has not happened ReplyTimeout after start, and at once when the
// device has gone, since nothing leaves for it any more.
void WaitForWriter(TDateTime start, WhileWaiting window);

// For the tests only, which tell by it a wait that blocks from one that spins: how many
// passes the waits have made since the program started, at most a few hundred a second for
// a wait that blocks, hundreds of thousands for one that spins. The program never reads it.
std::uint64_t WaitPassesMade();
