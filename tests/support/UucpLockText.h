#pragma once

#include <cstdio>
#include <string>
#include <sys/types.h>

// A lock file as minicom and lockdev write it: the PID as ten characters and LF.
inline std::string UucpLockText(pid_t pid)
{
    char text[16];
    std::snprintf(text, sizeof text, "%10d\n", static_cast<int>(pid));
    return text;
}
