#pragma once

// The port threads with their circular buffers, and the reply time-out.

#include "link/CircularBuffer.h"
#include "link/PortThreads.h"
#include "platform/rtl/DateTime.h"

// How long a reply may be silent, as a date-time difference. Set by Unit5Init; tests
// shorten it after that.
extern TDateTime ReplyTimeout;

// Sets ReplyTimeout to 30 seconds.
void Unit5Init();
