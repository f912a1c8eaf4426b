#pragma once

#include "platform/rtl/DateTime.h"

#include <cstdint>

// How the dialogs wait for the modem. No wait spins: each pass blocks on the link until a
// port thread has moved what the wait is for, or for a few milliseconds, then the caller tests
// its own conditions again.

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

// How many passes the waits have made since the program started: a wait that blocks makes
// at most a few hundred a second, one that spins hundreds of thousands. Read by the tests.
std::uint64_t WaitPassesMade();
