#pragma once

#include "tests/support/ChildProcess.h"

// A process of the test's own that does nothing until it is ended; its PID then names no
// live process. A program of its own rather than a fork: a forked copy of a test with
// threads, under a sanitizer above all, is no safe place to wait in.
class OtherProcess : public ChildProcess {
public:
    OtherProcess() : ChildProcess({"sleep", "infinity"}, {}) {}
};
