/*
 * Provides sleeping and one process-wide lock; the thread that enters the critical section must be
 * the one that leaves it, as std::mutex requires.
 */
#include "platform/os2/Scheduling.h"

#include <chrono>
#include <mutex>
#include <thread>

namespace {

std::mutex& ProcessCriticalSection()
{
    static std::mutex section;
    return section;
}

} // namespace

void DosSleep(ULONG milliseconds)
{
    if (milliseconds == 0) {
        std::this_thread::yield();
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void DosEnterCritSec()
{
    ProcessCriticalSection().lock();
}

void DosExitCritSec()
{
    ProcessCriticalSection().unlock();
}
