#pragma once

#include <chrono>
#include <functional>

// Tests the condition until it holds or the limit has passed; tells whether it held. Tests
// wait so for what they expect rather than sleep a fixed time, which is too short on a busy
// machine and wasted on an idle one. The thread sleeps for the pause between two tests, so
// that a condition that starts a program or reads a file is not tested at full speed.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit,
               std::chrono::milliseconds pause = std::chrono::milliseconds(1));
