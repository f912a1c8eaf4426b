#pragma once

#include <atomic>
#include <mutex>
#include <thread>

// The class library's thread: Execute runs on a thread of its own once the thread has been
// resumed, and should return soon after Terminated() becomes true.
//
// C++ builds a derived object after its base and takes it apart before it, so two duties
// fall on every derived class:
// - its constructor ends with AfterConstruction(), which starts a thread created with
//   CreateSuspended false (the base cannot: Execute does not exist yet while it is built);
// - its destructor begins with StopAndWait(), so the loop has ended before the members it
//   uses are destroyed. ~TThread does the same, too late for those members but in time for
//   a class that has none.
//
// An exception that escapes Execute ends the process: nobody is there to catch it.
class TThread {
public:
    explicit TThread(bool CreateSuspended);
    virtual ~TThread();
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;

    // Starts a thread that has not run yet; on a running or ended thread it does nothing.
    void Resume();
    // Sets the stop flag that Execute polls.
    void Terminate();
    bool Terminated() const { return terminated_.load(); }
    // Returns once Execute has returned; at once for a thread that was never resumed.
    void WaitFor();

protected:
    virtual void Execute() = 0;

    void AfterConstruction();
    void StopAndWait();

private:
    const bool createSuspended_;
    std::atomic<bool> terminated_{false};
    std::mutex lifecycle_;
    bool started_ = false;
    std::thread thread_;
};
