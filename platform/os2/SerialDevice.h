#pragma once

#include <memory>
#include <string>

// One serial device held open for exclusive use, in raw mode and non-blocking. The
// descriptor lives as long as the object: whoever still holds a reference may go on using
// it, so the number can never have been reused for another file meanwhile.
class SerialDevice {
public:
    // Null on failure, with the errno of the step that failed in error. The device is
    // locked (flock) before any setting is touched, so a device that another process holds
    // is left exactly as it was.
    static std::shared_ptr<SerialDevice> OpenExclusive(const std::string& path, int& error);

    ~SerialDevice();
    SerialDevice(const SerialDevice&) = delete;
    SerialDevice& operator=(const SerialDevice&) = delete;

    int Descriptor() const { return fd_; }

    // Lets another open take the device, while this descriptor stays usable until the
    // object goes. Called once, by the close of its handle.
    void ReleaseExclusiveUse();

private:
    explicit SerialDevice(int fd) : fd_(fd) {}

    const int fd_;
    bool exclusive_ = false;
};
