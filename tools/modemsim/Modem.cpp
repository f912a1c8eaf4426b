/*
 * Joins the line's own thread to the simulated state. Start builds the loop around a callback into
 * Answer, which counts and records a line, looks up its fault and executes it. One mutex guards
 * the state, the faults, the line count and the rate, so a caller's change lands between two lines
 * and not within one. Answer takes the transcript's lock while holding that mutex; the transcript
 * getters take only the transcript's.
 */
#include "tools/modemsim/Modem.h"

#include "tools/modemsim/LineLoop.h"
#include "tools/modemsim/Responder.h"

#include <stdexcept>

namespace modemsim {

Modem::Modem(State initial) : state_(std::move(initial))
{
}

Modem::~Modem()
{
    Stop();
}

void Modem::Start()
{
    // Stop leaves loop_ set, so a second Start throws even after a Stop.
    if (loop_) {
        throw std::logic_error("the simulated modem was started before");
    }
    unsigned bitsPerSecond = 0;
    {
        std::lock_guard lock(mutex_);
        bitsPerSecond = bitsPerSecond_;
    }
    loop_ = std::make_unique<LineLoop>(
        transcript_, [this](const std::string& line) { return Answer(line); }, bitsPerSecond);
    slavePath_ = loop_->SlavePath();
}

void Modem::Stop()
{
    if (loop_) {
        loop_->Stop();
    }
}

void Modem::SetPacing(unsigned bitsPerSecond)
{
    std::lock_guard lock(mutex_);
    bitsPerSecond_ = bitsPerSecond;
    // Before Start only the stored rate changes, and Start hands it to the loop.
    if (loop_) {
        loop_->SetBitsPerSecond(bitsPerSecond);
    }
}

State Modem::GetState() const
{
    std::lock_guard lock(mutex_);
    return state_;
}

void Modem::SetState(const State& state)
{
    std::lock_guard lock(mutex_);
    state_ = state;
}

std::vector<Event> Modem::Events() const
{
    return transcript_.Events();
}

std::vector<std::string> Modem::CommandLines() const
{
    return transcript_.Lines();
}

void Modem::ClearTranscript()
{
    transcript_.Clear();
}

bool Modem::WaitForCommandLines(std::size_t count, std::chrono::milliseconds timeout) const
{
    return transcript_.WaitForLines(count, timeout);
}

std::size_t Modem::LinesReceived() const
{
    std::lock_guard lock(mutex_);
    return linesReceived_;
}

void Modem::AddFault(Trigger trigger, Fault fault)
{
    std::lock_guard lock(mutex_);
    faults_.Add(std::move(trigger), std::move(fault));
}

void Modem::ClearFaults()
{
    std::lock_guard lock(mutex_);
    faults_.Clear();
}

std::chrono::nanoseconds Modem::CpuTime() const
{
    return loop_ ? loop_->CpuTime() : std::chrono::nanoseconds::zero();
}

void Modem::Unplug()
{
    if (loop_) {
        loop_->Unplug();
    }
}

bool Modem::Unplugged() const
{
    return loop_ && loop_->Unplugged();
}

// Runs on the line's thread. The line is recorded under the same lock that executes it, so
// whoever sees it in the transcript and then reads the state sees its effect.
Response Modem::Answer(const std::string& line)
{
    std::lock_guard lock(mutex_);
    // Counted before the match, so the first line is number 1 for the faults.
    ++linesReceived_;
    transcript_.RecordLine(line);
    // Once a stream has begun, a line is still counted and recorded, but it neither executes nor
    // uses up a look at the faults.
    if (stuck_) {
        return {};
    }
    Response response = Respond(line, faults_.Match(linesReceived_, line), state_);
    stuck_ = response.stream.has_value();
    return response;
}

} // namespace modemsim
