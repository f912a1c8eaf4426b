#pragma once

#include "tools/modemsim/Fault.h"
#include "tools/modemsim/State.h"
#include "tools/modemsim/Transcript.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace modemsim {

class LineLoop;
struct Response;

// A simulated Tovik Zefra II on a pseudo-terminal. Start opens the line and runs the modem
// on a thread of its own; a client opens SlavePath() as its serial port. Start and Stop are
// the owner's; every other member may be called from any thread at any time.
class Modem {
public:
    explicit Modem(State initial = DefaultState());
    ~Modem(); // stops
    Modem(const Modem&) = delete;
    Modem& operator=(const Modem&) = delete;

    // Throws std::system_error when the line cannot be opened, std::logic_error when the
    // modem was started before.
    void Start();
    // Idempotent; returns once the thread has ended, whatever the client does.
    void Stop();
    // Empty until Start; kept after Stop and Unplug, although the device is gone then.
    const std::string& SlavePath() const { return slavePath_; }

    // 0 (the default): bytes pass at once. Otherwise each byte takes the time of ten bits at
    // this rate, in both directions.
    void SetPacing(unsigned bitsPerSecond);

    State GetState() const;
    void SetState(const State& state);

    std::vector<Event> Events() const;
    // Each line received, without its CR, in order.
    std::vector<std::string> CommandLines() const;
    void ClearTranscript();
    bool WaitForCommandLines(std::size_t count, std::chrono::milliseconds timeout) const;
    // All lines received since Start; not reset by ClearTranscript. Trigger::Line counts
    // the same way, so LinesReceived() + 1 is the next line.
    std::size_t LinesReceived() const;

    void AddFault(Trigger trigger, Fault fault);
    void ClearFaults();

    // The processor time the modem's own thread has used; zero before Start and after Stop.
    // Like Start and Stop, for the owner only.
    std::chrono::nanoseconds CpuTime() const;

    // Cuts the line now, as Fault::Unplug does when its line arrives.
    void Unplug();
    bool Unplugged() const;

private:
    Response Answer(const std::string& line);

    mutable std::mutex mutex_; // guards everything below but transcript_ and loop_
    State state_;
    FaultBook faults_;
    std::size_t linesReceived_ = 0;
    bool stuck_ = false; // a stream has begun: no line is answered any more
    unsigned bitsPerSecond_ = 0;

    Transcript transcript_;
    std::string slavePath_;
    std::unique_ptr<LineLoop> loop_; // set by Start only, before any other thread sees it
};

} // namespace modemsim
