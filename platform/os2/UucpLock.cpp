#include "platform/os2/UucpLock.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::string_view DeviceFolder = "/dev/";
// Another program may remove a stale lock, or take the free device, at the same moment as
// this one; a few rounds settle that.
constexpr int Rounds = 3;

// The lock files this process holds now, by path. Never destroyed, like the port table
// whose devices hold them.
struct HeldLocks {
    std::mutex Lock;
    std::set<std::string> Files;
};

HeldLocks& HeldHere()
{
    static HeldLocks* const held = new HeldLocks;
    return *held;
}

bool HeldByThisProcess(const std::string& file)
{
    HeldLocks& held = HeldHere();
    const std::lock_guard guard(held.Lock);
    return held.Files.contains(file);
}

// The PID a lock file names: HDB UUCP writes it as ten characters and LF, Qt's QLockFile
// as the first of several lines. 0 when it names none. Calls nothing that a signal handler
// may not call.
pid_t NamedProcess(const char* file)
{
    const int fd = open(file, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return 0;
    }
    char text[32];
    const ssize_t length = read(fd, text, sizeof text);
    close(fd);
    std::string_view content(text, length > 0 ? static_cast<std::size_t>(length) : 0);
    content.remove_prefix(std::min(content.find_first_not_of(' '), content.size()));
    pid_t pid = 0;
    std::from_chars(content.data(), content.data() + content.size(), pid);
    return pid > 0 ? pid : 0;
}

// A process that exists counts, also one of another user that we may not signal. This
// process counts only for a lock it holds.
pid_t LiveHolder(const std::string& file)
{
    const pid_t pid = NamedProcess(file.c_str());
    if (pid == 0 || (pid == getpid() && !HeldByThisProcess(file))) {
        return 0;
    }
    return kill(pid, 0) == 0 || errno == EPERM ? pid : 0;
}

// The lock is written whole under a name of its own and then linked to the lock's name, so
// that nobody ever reads a lock file without its PID. Empty when the folder cannot be
// written.
std::string WriteOwnLock(const std::string& folder)
{
    const std::string temporary = folder + "/LTMP." + std::to_string(getpid());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        return {};
    }
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%10d\n", static_cast<int>(getpid()));
    // Readable by all whatever the umask: every other program must be able to read the PID.
    const bool written = fchmod(fd, 0644) == 0 && write(fd, text, static_cast<std::size_t>(length)) == length;
    if (close(fd) != 0 || !written) {
        unlink(temporary.c_str());
        return {};
    }
    return temporary;
}

} // namespace

UucpLock::UucpLock(std::string file) : file_(std::move(file))
{
    HeldLocks& held = HeldHere();
    const std::lock_guard guard(held.Lock);
    held.Files.insert(file_);
}

UucpLock::~UucpLock()
{
    Release();
}

UucpLock::UucpLock(UucpLock&& other) noexcept : file_(std::exchange(other.file_, {}))
{
}

UucpLock& UucpLock::operator=(UucpLock&& other) noexcept
{
    if (this != &other) {
        Release();
        file_ = std::exchange(other.file_, {});
    }
    return *this;
}

void UucpLock::Release()
{
    if (file_.empty()) {
        return;
    }
    RemoveOwnUucpLock(file_.c_str());
    HeldLocks& held = HeldHere();
    const std::lock_guard guard(held.Lock);
    held.Files.erase(file_);
    file_.clear();
}

void RemoveOwnUucpLock(const char* file)
{
    if (NamedProcess(file) == getpid()) {
        unlink(file);
    }
}

std::string UucpLockFolder()
{
    struct stat status {};
    return stat("/run/lock", &status) == 0 && S_ISDIR(status.st_mode) ? "/run/lock" : "/var/lock";
}

std::string UucpLockName(const std::string& devicePath)
{
    std::string_view name = devicePath;
    if (name.starts_with(DeviceFolder)) {
        name.remove_prefix(DeviceFolder.size());
    } else if (name.starts_with('/')) {
        name.remove_prefix(1);
    }
    std::string lockName = "LCK.." + std::string(name);
    std::replace(lockName.begin(), lockName.end(), '/', '_');
    return lockName;
}

UucpLockAttempt TakeUucpLock(const std::string& folder, const std::string& devicePath)
{
    UucpLockAttempt attempt;
    attempt.File = folder + "/" + UucpLockName(devicePath);
    const std::string own = WriteOwnLock(folder);
    if (own.empty()) {
        // What others hold still counts when we cannot write a lock of our own.
        attempt.Holder = LiveHolder(attempt.File);
        return attempt;
    }
    for (int round = 0; round < Rounds; ++round) {
        if (link(own.c_str(), attempt.File.c_str()) == 0) {
            attempt.Lock = UucpLock(attempt.File);
            break;
        }
        const bool nameInUse = errno == EEXIST;
        attempt.Holder = LiveHolder(attempt.File);
        // A lock whose process is gone is stale and goes.
        if (!nameInUse || attempt.Holder != 0 || (unlink(attempt.File.c_str()) != 0 && errno != ENOENT)) {
            break;
        }
    }
    unlink(own.c_str());
    return attempt;
}
