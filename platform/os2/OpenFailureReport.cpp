/*
 * Builds and prints the line a user sees when a port cannot be opened. ReportOpenFailure looks up
 * the device's owner, group and mode, and OpenFailureText joins them with the failure; the wording
 * depends on whether a lock file, an errno or missing permission explains it.
 */
#include "platform/os2/OpenFailureReport.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <grp.h>
#include <iostream>
#include <pwd.h>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr mode_t GroupReadWrite = S_IRGRP | S_IWGRP;

std::string OctalMode(mode_t mode)
{
    // The mask leaves at most four octal digits, so the text and its final null fit; 020660 comes
    // out as 0660.
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

std::string PermissionHint(const std::optional<DeviceAccess>& device)
{
    if (!device) {
        return {};
    }
    // Both bits must be set: mode 0660 suggests the group, while 0640 shows owner, group and mode,
    // as joining would not give write access.
    if ((device->Mode & GroupReadWrite) == GroupReadWrite) {
        return "; add yourself to group " + device->Group;
    }
    return " (owner " + device->Owner + ", group " + device->Group + ", mode " + OctalMode(device->Mode) + ")";
}

std::string Reason(const OpenFailure& failure, const std::optional<DeviceAccess>& device)
{
    // Checked before the errno, which is EBUSY as well in this case and would name neither the
    // process nor the file.
    if (failure.LockHolder != 0) {
        return "another program is using it (process " + std::to_string(failure.LockHolder) + ", lock file " +
               failure.LockFile + ")";
    }
    switch (failure.Error) {
    case EWOULDBLOCK:
    case EBUSY:
        return "another program is using it";
    case ENOTTY:
        // The device takes no serial settings: a regular file, /dev/null, a FIFO.
        return "not a serial device";
    case EACCES:
    case EPERM:
        return std::strerror(failure.Error) + PermissionHint(device);
    default:
        return std::strerror(failure.Error);
    }
}

// The name of an id, or the number where the system knows no name for it.
template <typename Entry, typename Id, typename Lookup>
std::string NameOf(Id id, Lookup lookup, char* Entry::*name)
{
    // The entry's strings point into this buffer, so it must live until the return has copied the
    // name into a std::string. If an entry does not fit, the lookup fails and the number is used.
    std::vector<char> scratch(4096);
    Entry entry{};
    Entry* found = nullptr;
    if (lookup(id, &entry, scratch.data(), scratch.size(), &found) != 0 || found == nullptr) {
        return std::to_string(id);
    }
    return found->*name;
}

std::optional<DeviceAccess> AccessOf(const std::string& path)
{
    struct stat status {};
    // stat follows links, so the access shown is that of the device and not of a link to it.
    if (stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return DeviceAccess{NameOf<passwd>(status.st_uid, getpwuid_r, &passwd::pw_name),
                        NameOf<group>(status.st_gid, getgrgid_r, &group::gr_name), status.st_mode};
}

} // namespace

std::string OpenFailureText(std::string_view program, std::string_view port, std::string_view path,
                            const OpenFailure& failure, const std::optional<DeviceAccess>& device)
{
    return std::string(program) + ": " + std::string(port) + ": cannot open " + std::string(path) + ": " +
           Reason(failure, device);
}

void ReportBadPortName(const ShortString& name)
{
    std::cerr << program_invocation_short_name << ": " << name << ": no such port; the ports are COM1 to COM255\n";
}

void ReportOpenFailure(const ShortString& name, const std::string& path, const OpenFailure& failure)
{
    std::cerr << OpenFailureText(program_invocation_short_name, name.view(), path, failure, AccessOf(path)) << '\n';
}
