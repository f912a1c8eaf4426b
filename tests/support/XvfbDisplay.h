#pragma once

#include "tests/support/ChildProcess.h"

#include <chrono>
#include <memory>
#include <string>

// An X server of the test's own: Xvfb picks a free display and tells it through a pipe, so
// tests running side by side never share one.
class XvfbDisplay {
public:
    XvfbDisplay();

    // ":N"
    const std::string& Name() const { return name_; }
    // "DISPLAY=:N", for a child's environment.
    std::string Environment() const { return "DISPLAY=" + name_; }

    // Runs a shell command on this display and gives what it wrote on standard output.
    std::string Run(const std::string& command) const;
    // The id of the shown window with exactly that title; empty when there is none.
    std::string ShownWindow(const std::string& title) const;
    // The same once such a window is shown; empty when none came within the limit.
    std::string WaitForWindow(const std::string& title, std::chrono::milliseconds limit) const;
    bool WaitUntilGone(const std::string& title, std::chrono::milliseconds limit) const;

    // Kills the X server, as when it crashes or the user's session ends under the program.
    void End();

private:
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};
