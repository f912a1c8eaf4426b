#pragma once

#include "tools/modemsim/LineAssembler.h"
#include "tools/modemsim/PacedQueue.h"
#include "tools/modemsim/PseudoTerminal.h"
#include "tools/modemsim/Responder.h"
#include "tools/modemsim/Transcript.h"
#include "tools/modemsim/WakePipe.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace modemsim {

// The thread that works the serial line: it takes the client's bytes off the master, cuts
// them into command lines, hands each line to the answer function and sends what that
// returns, at the line's pace, in order. It records every byte in the transcript.
class LineLoop {
public:
    using Answer = std::function<Response(const std::string& line)>;

    // Opens the line and starts the thread; throws std::system_error when the line cannot
    // be opened.
    LineLoop(Transcript& transcript, Answer answer, unsigned bitsPerSecond);
    ~LineLoop();
    LineLoop(const LineLoop&) = delete;
    LineLoop& operator=(const LineLoop&) = delete;

    const std::string& SlavePath() const { return line_.SlavePath(); }
    void SetBitsPerSecond(unsigned bitsPerSecond) { bitsPerSecond_ = bitsPerSecond; }

    void Unplug();
    bool Unplugged() const { return unplugged_; }

    // The processor time the line's thread has used so far, so that a program sharing the
    // process with the modem can tell its own cost apart.
    std::chrono::nanoseconds CpuTime();

    // Ends the thread and closes the line; what is still on its way out is dropped, as by a
    // modem that is switched off.
    void Stop();

private:
    void Run();
    void WaitForWork();
    int PollTimeout(PacedQueue::Clock::time_point now) const;
    void Receive();
    void AnswerArrivedLines();
    void AnswerLine(const std::string& line);
    void FeedStream(PacedQueue::Clock::time_point now);
    void Send();
    void Cut();
    void Break(const char* what, int error); // error 0: end of file

    Transcript& transcript_;
    Answer answer_;
    PseudoTerminal line_;
    WakePipe wake_;
    LineAssembler assembler_;
    PacedQueue inbound_;
    PacedQueue outbound_;
    std::optional<std::string> held_; // a late answer, waiting for the next line
    struct RunningStream {
        Stream stream;
        PacedQueue::Clock::time_point next;
    };
    std::optional<RunningStream> stream_; // once started, it ends only with the line
    std::atomic<unsigned> bitsPerSecond_;
    std::atomic<bool> stopRequested_{false};
    std::atomic<bool> unplugRequested_{false};
    std::atomic<bool> unplugged_{false};
    std::thread thread_; // last: it starts once everything it uses is built
};

} // namespace modemsim
