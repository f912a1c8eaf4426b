#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

enum class TWaitResult { wrSignaled, wrTimeout };

// The class library's event: one thread sets it, another waits for it with a time limit. It
// resets itself when a wait takes it, so a setting that comes before the wait is not lost
// and wakes exactly one wait.
class TEvent {
public:
    void SetEvent();
    // wrSignaled when the event was set before the limit ran out, wrTimeout otherwise.
    TWaitResult WaitFor(std::chrono::milliseconds limit);

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool set_ = false;
};
