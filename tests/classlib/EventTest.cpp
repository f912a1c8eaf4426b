#include "platform/classlib/Event.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(TEvent, SettingBeforeTheWaitIsKeptForIt)
{
    TEvent event;
    event.SetEvent();
    EXPECT_EQ(event.WaitFor(0ms), TWaitResult::wrSignaled);
}

TEST(TEvent, WaitTakesTheSettingSoTheNextWaitRunsOut)
{
    TEvent event;
    event.SetEvent();
    event.SetEvent();
    EXPECT_EQ(event.WaitFor(0ms), TWaitResult::wrSignaled);
    EXPECT_EQ(event.WaitFor(20ms), TWaitResult::wrTimeout);
}

TEST(TEvent, SettingFromAnotherThreadEndsAWaitingWait)
{
    TEvent event;
    std::jthread setter([&event] {
        // Nothing shows that the wait has begun: a while later, it surely has.
        std::this_thread::sleep_for(20ms);
        event.SetEvent();
    });
    EXPECT_EQ(event.WaitFor(std::chrono::minutes(1)), TWaitResult::wrSignaled);
}

} // namespace
