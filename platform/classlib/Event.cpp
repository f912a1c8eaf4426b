/*
 * Passes a flag between threads under a mutex.
 */
#include "platform/classlib/Event.h"

void TEvent::SetEvent()
{
    {
        const std::lock_guard guard(mutex_);
        set_ = true;
    }
    changed_.notify_one();
}

TWaitResult TEvent::WaitFor(std::chrono::milliseconds limit)
{
    std::unique_lock lock(mutex_);
    // The predicate sees an earlier SetEvent at once and ignores spurious wake-ups.
    const bool signaled = changed_.wait_for(lock, limit, [this] { return set_; });
    set_ = false;
    return signaled ? TWaitResult::wrSignaled : TWaitResult::wrTimeout;
}
