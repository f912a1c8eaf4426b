#pragma once

#include "tests/support/ChildProcess.h"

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

private:
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};
