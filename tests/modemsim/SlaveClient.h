#pragma once

#include <chrono>
#include <string>
#include <string_view>

// The test's side of the serial line: the slave opened the way the setup program opens its
// COM port (O_NOCTTY|O_NONBLOCK, flock, TIOCEXCL, raw, 14400 bit/s through termios2).
class SlaveClient {
public:
    explicit SlaveClient(const std::string& path); // throws std::system_error
    ~SlaveClient();
    SlaveClient(const SlaveClient&) = delete;
    SlaveClient& operator=(const SlaveClient&) = delete;

    int Fd() const { return fd_; }

    void Send(std::string_view bytes) const;
    void SendLine(std::string_view line) const { Send(std::string(line) + '\r'); }

    // Reads until count bytes have come or the time is up; gives what came.
    std::string Read(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(3)) const;
    // Everything that comes within the span.
    std::string ReadFor(std::chrono::milliseconds span) const;
    // Reads until the bytes end with ending or the time is up; gives what came.
    std::string ReadUntil(std::string_view ending, std::chrono::milliseconds timeout = std::chrono::seconds(3)) const;

    // Sends the line and reads as many bytes as the expected answer holds.
    std::string Exchange(std::string_view line, std::size_t expectedSize) const;

private:
    int fd_ = -1;
};

// Sets the line's rate the way the program does, through termios2 with BOTHER.
void SetLineSpeed(int fd, unsigned bitsPerSecond);
