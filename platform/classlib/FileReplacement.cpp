#include "platform/classlib/FileReplacement.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Another program saving the same file at the same moment has a name of its own.
constexpr int NameTries = 100;

std::string FolderOf(const std::string& fileName)
{
    const std::size_t slash = fileName.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : fileName.substr(0, slash);
}

// Write protection of the file itself keeps the meaning it had when the file was written
// in place; a symlink is no file of ours to protect.
int WriteProtection(const std::string& fileName, const struct stat& earlier)
{
    if (S_ISREG(earlier.st_mode) && faccessat(AT_FDCWD, fileName.c_str(), W_OK, AT_EACCESS) != 0) {
        return errno;
    }
    return 0;
}

int CreateNewFile(const std::string& fileName, std::string& newName)
{
    const std::string stem = FolderOf(fileName) + "/." + fileName.substr(fileName.rfind('/') + 1) + ".new";
    for (int n = 0; n < NameTries; ++n) {
        newName = stem + std::to_string(n);
        const int fd = open(newName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

int WriteAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = write(fd, content.data(), content.size());
        if (written < 0 && errno != EINTR) {
            return errno;
        }
        content.remove_prefix(written > 0 ? static_cast<std::size_t>(written) : 0);
    }
    return 0;
}

// The earlier regular file's mode, where one is given, then the content, flushed to disk.
int Fill(int fd, std::string_view content, const struct stat* earlier)
{
    if (earlier != nullptr && S_ISREG(earlier->st_mode) && fchmod(fd, earlier->st_mode & 07777) != 0) {
        return errno;
    }
    if (const int error = WriteAll(fd, content); error != 0) {
        return error;
    }
    return fsync(fd) == 0 ? 0 : errno;
}

int CloseAfter(int fd, int error)
{
    if (close(fd) != 0 && error == 0) {
        return errno;
    }
    return error;
}

// The errors of a folder that refuses a new entry although its files may still be written:
// no write permission, an immutable folder, a read-only mount with the file bind-mounted
// from a writable one. A full disk is not among them: writing in place would only cut the
// earlier file short.
bool TakesNoNewFile(int creationError)
{
    return creationError == EACCES || creationError == EPERM || creationError == EROFS;
}

// Only the regular file found before is written: O_NOFOLLOW refuses a symlink that took its
// place meanwhile, and O_NONBLOCK keeps a FIFO there from holding the save up.
int RewriteInPlace(const std::string& fileName, std::string_view content)
{
    const int fd = open(fileName.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    return CloseAfter(fd, Fill(fd, content, nullptr));
}

} // namespace

int ReplaceFile(const std::string& fileName, std::string_view content)
{
    struct stat earlier {};
    const bool exists = lstat(fileName.c_str(), &earlier) == 0;
    if (exists) {
        if (const int error = WriteProtection(fileName, earlier); error != 0) {
            return error;
        }
    }
    std::string newName;
    const int fd = CreateNewFile(fileName, newName);
    if (fd < 0) {
        const int creationError = errno;
        if (exists && S_ISREG(earlier.st_mode) && TakesNoNewFile(creationError)) {
            return RewriteInPlace(fileName, content);
        }
        return creationError;
    }
    int error = CloseAfter(fd, Fill(fd, content, exists ? &earlier : nullptr));
    if (error == 0 && rename(newName.c_str(), fileName.c_str()) != 0) {
        error = errno;
    }
    // Whatever failed, the new file goes and the earlier one stays.
    if (error != 0) {
        unlink(newName.c_str());
    }
    return error;
}
