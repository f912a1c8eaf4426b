#pragma once

#include <filesystem>
#include <sys/resource.h>

// Two real ways for a write to fail below the file layer, as on a full disk.

// A tmpfs of its own, filled to the last block, on a new folder; where the test may not
// mount one, Mounted() is false and the folder is a plain one.
class FullTmpfs {
public:
    FullTmpfs();
    ~FullTmpfs();
    FullTmpfs(const FullTmpfs&) = delete;
    FullTmpfs& operator=(const FullTmpfs&) = delete;

    bool Mounted() const { return mounted_; }
    const std::filesystem::path& Folder() const { return folder_; }
    // Fills what is left with a file of this name, once the test has put its own files.
    void Fill(const std::string& fillerName) const;

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

// While it lives, no file of the process may grow beyond the limit: a write past it fails
// with EFBIG (SIGXFSZ, which would end the process, is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};
