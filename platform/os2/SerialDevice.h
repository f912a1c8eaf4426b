#pragma once

#include "platform/os2/AbnormalEndRelease.h"
#include "platform/os2/LineSettings.h"
#include "platform/os2/OpenFailureReport.h"
#include "platform/os2/UucpLock.h"

#include <memory>
#include <string>

// One serial device held open for exclusive use, in raw mode and non-blocking. The
// descriptor lives as long as the object: whoever still holds a reference may go on using
// it, so the number can never have been reused for another file meanwhile.
class SerialDevice {
public:
    // Null on failure, with what stood in the way in failure. The device is locked (the
    // UUCP lock file, flock, TIOCEXCL) before any setting is touched, so a device that
    // another process holds is left exactly as it was.
    static std::shared_ptr<SerialDevice> OpenExclusive(const std::string& path, OpenFailure& failure);

    ~SerialDevice();
    SerialDevice(const SerialDevice&) = delete;
    SerialDevice& operator=(const SerialDevice&) = delete;

    int Descriptor() const { return fd_; }

    // Puts the line settings back as the open found them and lets another open take the
    // device, while this descriptor stays usable until the object goes. Called once, by
    // the close of its handle. A process that ends without it gets the same done by
    // AbnormalEndRelease.
    void ReleaseExclusiveUse();

private:
    SerialDevice(int fd, UucpLock lock) : fd_(fd), lock_(std::move(lock)) {}

    const int fd_;
    UucpLock lock_;
    SavedLineSettings saved_;
    AbnormalEndRelease releaseAtAbnormalEnd_;
    bool exclusive_ = false;
};
