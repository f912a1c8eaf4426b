#pragma once

#include "platform/rtl/ShortString.h"

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

// What stood in the way of opening a device.
struct OpenFailure {
    // The errno of the step that failed.
    int Error = 0;
    // When another program's UUCP lock refused the device: its PID and the lock file.
    pid_t LockHolder = 0;
    std::string LockFile;
};

// Who may use the device, as its file says.
struct DeviceAccess {
    std::string Owner;
    std::string Group;
    mode_t Mode = 0;
};

// The line for an open that failed, without its line break: the program's name, the port,
// the device, the reason in words a user can act on. A group is suggested only where that
// group may read and write the device; otherwise owner and mode are given.
std::string OpenFailureText(std::string_view program, std::string_view port, std::string_view path,
                            const OpenFailure& failure, const std::optional<DeviceAccess>& device);

// The one line on standard error for an open that failed. The program only says that the
// port could not be opened; this line tells the user what to fix.
void ReportBadPortName(const ShortString& name);
void ReportOpenFailure(const ShortString& name, const std::string& path, const OpenFailure& failure);
