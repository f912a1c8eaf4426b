#pragma once

#include <string>

struct termios2;
struct DeviceAtEnd;

// What an open device needs put back should the process end without closing it: when a
// library calls exit (Qt's X11 plugin does so the moment the X server goes away), or a
// signal whose default action ends the process comes (SIGSEGV, SIGABRT, SIGPIPE, SIGTERM
// where nothing else takes it, ...). The line gets its saved settings back, it no longer
// bars other opens, and the lock file goes if it still names this process. The program's
// own end never gets here: HaltProgram's exit chain closes the port, and _Exit follows.
//
// The first Arm takes every such signal that still has its default action, for the rest of
// the process: a handler of anyone else (the quit requests, a sanitizer's crash report) is
// left alone. Once the device is put back the signal ends the process as it would have.
class AbnormalEndRelease {
public:
    AbnormalEndRelease() = default;
    ~AbnormalEndRelease();
    AbnormalEndRelease(const AbnormalEndRelease&) = delete;
    AbnormalEndRelease& operator=(const AbnormalEndRelease&) = delete;

    // Once, after the settings are saved and before they are changed; lockFile is empty
    // when no lock file is held.
    void Arm(int fd, const struct termios2& settings, const std::string& lockFile);
    // After the close has put everything back itself.
    void Disarm();

private:
    DeviceAtEnd* device_ = nullptr;
};
