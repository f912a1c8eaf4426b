/*
 * Makes writes fail for real, either by filling a small tmpfs or by lowering the process's file
 * size limit. Both classes change system state in the constructor and put it back in the
 * destructor.
 */
#include "tests/support/FullFileSystems.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

FullTmpfs::FullTmpfs()
{
    char pattern[] = "/tmp/tovik-full-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    folder_ = pattern;
    mounted_ = mount("tovik-full", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") == 0;
}

FullTmpfs::~FullTmpfs()
{
    if (mounted_) {
        // The mount goes first, since a mount point cannot be removed; MNT_DETACH works even while
        // files on it are open.
        umount2(folder_.c_str(), MNT_DETACH);
    }
    std::filesystem::remove_all(folder_);
}

void FullTmpfs::Fill(const std::string& fillerName) const
{
    const int fd = open((folder_ / fillerName).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw std::runtime_error("cannot create the filler");
    }
    const std::string block(4096, 'f');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    // What is left is less than a block; single bytes take it too.
    while (write(fd, "f", 1) > 0) {
    }
    close(fd);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) : savedHandler_(std::signal(SIGXFSZ, SIG_IGN))
{
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Only the soft limit drops; with the hard limit kept, the destructor may raise it again
    // without privileges.
    const rlimit limited{bytes, saved_.rlim_max};
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0) {
        throw std::runtime_error("setrlimit failed");
    }
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedHandler_);
}
