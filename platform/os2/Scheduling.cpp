#include "platform/os2/Scheduling.h"

#include <chrono>
#include <mutex>
#include <thread>

namespace {

// Never destroyed, for threads that still run while the process exits.
std::mutex& ProcessCriticalSection()
{
    static std::mutex* const section = new std::mutex;
    return *section;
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
