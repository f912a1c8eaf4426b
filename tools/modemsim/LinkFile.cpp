/*
 * Places and removes a symbolic link, checking first what already stands at its path. Placing
 * reports failures by exception, while removing ignores them.
 */
#include "tools/modemsim/LinkFile.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace modemsim {

namespace {

[[noreturn]] void Fail(const std::string& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

} // namespace

void PlaceLink(const std::string& link, const std::string& target)
{
    struct stat status {};
    // lstat looks at the link itself, so a link whose target is gone is still found and replaced.
    if (lstat(link.c_str(), &status) == 0) {
        if (!S_ISLNK(status.st_mode)) {
            // Fail builds its exception from errno, which the successful lstat has not set.
            errno = EEXIST;
            Fail(link + " is not a symbolic link, so it is not replaced");
        }
        if (unlink(link.c_str()) != 0) {
            Fail("removing the old link " + link);
        }
    } else if (errno != ENOENT) {
        Fail("looking at " + link);
    }
    if (symlink(target.c_str(), link.c_str()) != 0) {
        Fail("linking " + link + " to " + target);
    }
}

void RemoveLink(const std::string& link, const std::string& target)
{
    char pointsTo[4096];
    ssize_t length = readlink(link.c_str(), pointsTo, sizeof pointsTo);
    // readlink writes no terminating zero, so the length bounds the text. A negative length, as
    // for a missing path, leaves everything alone.
    if (length >= 0 && std::string(pointsTo, static_cast<std::size_t>(length)) == target) {
        unlink(link.c_str());
    }
}

} // namespace modemsim
