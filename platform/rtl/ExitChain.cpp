#include "platform/rtl/ExitChain.h"

#include <cstdio>
#include <cstdlib>

TExitProc ExitProc = nullptr;

void HaltProgram(int exitCode)
{
    // Each procedure is taken off the head before it runs, so one that forgets to put its
    // predecessor back still ends the chain instead of running itself again.
    while (ExitProc != nullptr) {
        const TExitProc current = ExitProc;
        ExitProc = nullptr;
        current();
    }
    std::fflush(nullptr);
    std::_Exit(exitCode);
}
