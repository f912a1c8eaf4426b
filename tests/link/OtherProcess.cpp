#include "tests/link/OtherProcess.h"

#include <csignal>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>

extern char** environ;

// A program of its own rather than a fork: a forked copy of a test with threads, under a
// sanitizer above all, is no safe place to wait in.
OtherProcess::OtherProcess()
{
    char program[] = "sleep";
    char duration[] = "infinity";
    char* arguments[] = {program, duration, nullptr};
    if (posix_spawnp(&pid_, program, nullptr, nullptr, arguments, environ) != 0) {
        throw std::runtime_error("cannot start sleep");
    }
}

OtherProcess::~OtherProcess()
{
    End();
}

void OtherProcess::End()
{
    if (!ended_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        ended_ = true;
    }
}
