#include "platform/os2/OpenFailureReport.h"

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <iostream>
#include <sys/stat.h>
#include <vector>

namespace {

// Empty when the owner cannot be found; the line then goes without the hint.
std::string OwningGroup(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return {};
    }
    std::vector<char> scratch(4096);
    group entry{};
    group* found = nullptr;
    if (getgrgid_r(status.st_gid, &entry, scratch.data(), scratch.size(), &found) != 0 || found == nullptr) {
        return {};
    }
    return found->gr_name;
}

std::string Hint(const std::string& path, int error)
{
    if (error == EWOULDBLOCK || error == EBUSY) {
        return " (another program is using it)";
    }
    if (error == EACCES || error == EPERM) {
        const std::string group = OwningGroup(path);
        if (!group.empty()) {
            return "; add yourself to group " + group;
        }
    }
    return {};
}

} // namespace

void ReportBadPortName(const ShortString& name)
{
    std::cerr << name << ": no such port; the ports are COM1 to COM255\n";
}

void ReportOpenFailure(const ShortString& name, const std::string& path, int error)
{
    std::cerr << name << ": cannot open " << path << ": " << std::strerror(error) << Hint(path, error) << '\n';
}
