#pragma once

#include "platform/os2/Os2Types.h"

// DosSleep(0) gives up the rest of the time slice; any other value sleeps that many ms.
void DosSleep(ULONG milliseconds);

// One lock for the whole process. Not recursive: a thread that holds it must not enter again.
void DosEnterCritSec();
void DosExitCritSec();
