#pragma once

#include <sys/types.h>

// A process of the test's own that does nothing until it is ended; its PID then names no
// live process.
class OtherProcess {
public:
    OtherProcess();
    ~OtherProcess();
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;

    pid_t Pid() const { return pid_; }
    void End();

private:
    pid_t pid_ = -1;
    bool ended_ = false;
};
