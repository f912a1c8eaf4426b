#pragma once

#include <string>
#include <sys/types.h>

// The lock files of UUCP, by which minicom, lockdev and Qt's serial port tell each other
// that a serial device is in use: a file "LCK..<device>" in the system's lock folder that
// holds the owner's PID. These programs neither flock the device nor set TIOCEXCL, so
// without the file neither side would see the other.
class UucpLock {
public:
    // Holds no file.
    UucpLock() = default;
    // Owns the lock file at that path, which names this process.
    explicit UucpLock(std::string file);
    ~UucpLock();
    UucpLock(UucpLock&& other) noexcept;
    UucpLock& operator=(UucpLock&& other) noexcept;
    UucpLock(const UucpLock&) = delete;
    UucpLock& operator=(const UucpLock&) = delete;

    // Removes the file, unless it no longer names this process: it then belongs to whoever
    // wrote it since.
    void Release();

    bool Held() const { return !file_.empty(); }
    // Empty when none is held.
    const std::string& File() const { return file_; }

private:
    std::string file_;
};

// The outcome of taking the lock of one device.
struct UucpLockAttempt {
    // Held when taken. Empty also when the folder cannot be written: the device is then
    // guarded by flock and TIOCEXCL alone.
    UucpLock Lock;
    // The live process whose lock refuses the device; 0 when none does.
    pid_t Holder = 0;
    // The lock file's path.
    std::string File;
};

// /run/lock, or /var/lock where that is the folder.
std::string UucpLockFolder();

// "LCK.." and the device's path below /dev with "/" as "_": /dev/ttyUSB0 gives LCK..ttyUSB0,
// /dev/pts/3 gives LCK..pts_3. The path is the one the device's name finally resolves to.
std::string UucpLockName(const std::string& devicePath);

// A lock of a live process refuses; one whose process is gone (or that names none) is
// removed and taken over. A lock that names this process refuses only while this process
// holds it: otherwise an earlier process with the same PID left it behind, as happens where
// a container starts the program as the same first process every time.
UucpLockAttempt TakeUucpLock(const std::string& folder, const std::string& devicePath);

// Removes the lock file at that path if it names this process. Safe in a signal handler.
void RemoveOwnUucpLock(const char* file);
