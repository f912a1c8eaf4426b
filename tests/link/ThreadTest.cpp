#include "platform/classlib/Thread.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Counts its runs and spins until told to stop, the way the port threads do.
class LoopingThread : public TThread {
public:
    explicit LoopingThread(bool CreateSuspended) : TThread(CreateSuspended) { AfterConstruction(); }
    ~LoopingThread() override { StopAndWait(); }

    std::atomic<int> runs{0};
    std::atomic<bool> inLoop{false};

    void AwaitLoop() const
    {
        while (!inLoop.load()) {
            std::this_thread::yield();
        }
    }

protected:
    void Execute() override
    {
        ++runs;
        inLoop = true;
        while (!Terminated()) {
            std::this_thread::yield();
        }
        inLoop = false;
    }
};

TEST(TThread, SuspendedThreadNeverRunsAndWaitsForNothing)
{
    LoopingThread thread(true);
    // Nothing is to happen, so there is nothing to wait for: the thread must not run for a while.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    thread.WaitFor();
    EXPECT_EQ(thread.runs.load(), 0);
}

TEST(TThread, ResumeStartsOnceAndTerminateEndsTheLoop)
{
    LoopingThread thread(true);
    thread.Resume();
    thread.AwaitLoop();
    thread.Resume();
    EXPECT_FALSE(thread.Terminated());
    thread.Terminate();
    EXPECT_TRUE(thread.Terminated());
    thread.WaitFor();
    EXPECT_EQ(thread.runs.load(), 1);
    EXPECT_FALSE(thread.inLoop.load());
    thread.Resume(); // an ended thread does not start again
    thread.WaitFor();
    EXPECT_EQ(thread.runs.load(), 1);
}

TEST(TThread, NotSuspendedStartsAtOnce)
{
    LoopingThread thread(false);
    thread.AwaitLoop();
    EXPECT_EQ(thread.runs.load(), 1);
}

TEST(TThread, DestroyingARunningThreadEndsItsLoopFirst)
{
    auto thread = std::make_unique<LoopingThread>(true);
    thread->Resume();
    thread->AwaitLoop();
    thread.reset(); // would hang, or tear down a running loop, if it did not stop and wait
    SUCCEED();
}

} // namespace
