/*
 * Fixes the exact words reported when a device cannot be opened. The error code, the lock's holder
 * and the device's ownership are handed in as plain values, so each outcome can be had without
 * bringing about the real failure. The table pairs these values with the text expected after a
 * beginning that is the same for all cases.
 */
#include "platform/os2/OpenFailureReport.h"
#include "tests/support/NamedCases.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

struct TextCase : NamedCase {
    OpenFailure failure;
    // Empty when owner, group and mode are not known; a permission error then gives the bare
    // reason without advice.
    std::optional<DeviceAccess> device;
    const char* reason;
};

OpenFailure Failed(int error)
{
    OpenFailure failure;
    failure.Error = error;
    return failure;
}

OpenFailure LockedBy(pid_t holder, const char* file)
{
    // EBUSY is also the code of ExclusiveToAnother, so it is the holder and the file that add the
    // process and lock file to the text.
    OpenFailure failure = Failed(EBUSY);
    failure.LockHolder = holder;
    failure.LockFile = file;
    return failure;
}

// Mode 0660 lets the group read and write, which makes joining dialout a useful advice. S_IFCHR
// marks a character device and does not show in the texts, which print the permission bits alone,
// such as 0640.
const DeviceAccess DialoutGroup{"root", "dialout", S_IFCHR | 0660};

class FailureTexts : public testing::TestWithParam<TextCase> {};

// The permission cases cannot be met as root, who opens every device: the text is judged
// here from what the device's file says.
TEST_P(FailureTexts, NameThePortTheDeviceAndWhatTheUserCanDo)
{
    EXPECT_EQ(OpenFailureText("tovik-setup", "COM1", "/dev/ttyS0", GetParam().failure, GetParam().device),
              std::string("tovik-setup: COM1: cannot open /dev/ttyS0: ") + GetParam().reason);
}

// For EACCES and EPERM, mode 0660 gives the advice to join the group, while 0600 and 0640 give
// owner, group and mode, since joining would not bring both reading and writing. DialoutGroup also
// goes with EWOULDBLOCK, EBUSY and EIO to show that the advice stays out of other failures.
INSTANTIATE_TEST_SUITE_P(
    OpenFailureText, FailureTexts,
    testing::Values(TextCase{"Missing", Failed(ENOENT), std::nullopt, "No such file or directory"},
                    TextCase{"GroupMayReadAndWrite", Failed(EACCES), DialoutGroup,
                             "Permission denied; add yourself to group dialout"},
                    TextCase{"OnlyTheOwnerMay", Failed(EACCES), DeviceAccess{"root", "root", S_IFCHR | 0600},
                             "Permission denied (owner root, group root, mode 0600)"},
                    TextCase{"GroupMayOnlyRead", Failed(EACCES), DeviceAccess{"uucp", "dialout", S_IFCHR | 0640},
                             "Permission denied (owner uucp, group dialout, mode 0640)"},
                    TextCase{"NotPermitted", Failed(EPERM), DialoutGroup,
                             "Operation not permitted; add yourself to group dialout"},
                    TextCase{"OwnerUnknown", Failed(EACCES), std::nullopt, "Permission denied"},
                    TextCase{"FlockOfAnother", Failed(EWOULDBLOCK), DialoutGroup, "another program is using it"},
                    TextCase{"ExclusiveToAnother", Failed(EBUSY), DialoutGroup, "another program is using it"},
                    TextCase{"LockFileOfAnother", LockedBy(4242, "/run/lock/LCK..ttyS0"), DialoutGroup,
                             "another program is using it (process 4242, lock file /run/lock/LCK..ttyS0)"},
                    TextCase{"NoSerialSettings", Failed(ENOTTY), DeviceAccess{"root", "root", S_IFCHR | 0666},
                             "not a serial device"},
                    TextCase{"Directory", Failed(EISDIR), std::nullopt, "Is a directory"},
                    TextCase{"NoHardwareBehind", Failed(EIO), DialoutGroup, "Input/output error"}),
    ByCaseName());

} // namespace
