#include "platform/rtl/ExitChain.h"

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

TExitProc ExitProc = nullptr;

namespace {

// A sanitizer build checks for leaks when the process exits, but _Exit skips that check;
// it runs here instead, once the exit procedures have let go of what the program holds.
void CheckForLeaks()
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
}

} // namespace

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
    CheckForLeaks();
    std::_Exit(exitCode);
}
