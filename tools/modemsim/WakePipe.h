#pragma once

namespace modemsim {

// Wakes a thread that waits in poll(): one end is polled, the other written.
class WakePipe {
public:
    WakePipe(); // throws std::system_error
    ~WakePipe();
    WakePipe(const WakePipe&) = delete;
    WakePipe& operator=(const WakePipe&) = delete;

    int Fd() const { return fds_[0]; }
    void Signal() const;
    void Drain() const;

private:
    int fds_[2] = {-1, -1};
};

} // namespace modemsim
