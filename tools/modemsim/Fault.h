#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace modemsim {

enum class FaultKind {
    NoAnswer,         // nothing at all, not even the echo; the commands are not executed
    Error,            // the echo (when on) and the refusal; the commands are not executed
    Delay,            // the normal answer, sent only after a pause
    Busy,             // the echo at once, the rest of the normal answer after a pause; the answers to
                      // lines that arrive meanwhile follow it, in order
    Tail,             // the normal answer, then the given bytes, after the pause when one is given
    Raw,              // the given bytes in place of the whole answer, echo included; nothing executed
    Late,             // the normal answer, held back until the next command line has arrived
    Flood,            // the given number of bytes without any CR in place of the answer; nothing executed
    Unplug,           // the line is cut before any answer, as if the modem were unplugged
    Stream,           // the given bytes, then the filler byte once every interval for as long as the
                      // line lasts; nothing executed, and no later line is answered: a stuck device
    NoEcho,           // the normal answer without its echo, whatever the echo setting says
    LowerCaseEcho,    // the normal answer, its echo in lower case
    AnswerBeforeEcho, // the information lines first, then the echo (when on), then the result
    Mute,             // the commands are executed and nothing at all is sent back
};

struct Fault {
    FaultKind kind = FaultKind::NoAnswer;
    std::chrono::milliseconds delay{0}; // Delay, Busy, Tail
    std::string bytes{};                // Raw, Tail, Stream
    std::size_t count = 0;              // Flood
    char filler = 0;                    // Stream
    std::chrono::milliseconds every{0}; // Stream

    static Fault NoAnswer() { return {.kind = FaultKind::NoAnswer}; }
    static Fault Error() { return {.kind = FaultKind::Error}; }
    static Fault Delay(std::chrono::milliseconds pause) { return {.kind = FaultKind::Delay, .delay = pause}; }
    static Fault Busy(std::chrono::milliseconds pause) { return {.kind = FaultKind::Busy, .delay = pause}; }
    static Fault Tail(std::string extra, std::chrono::milliseconds after = {})
    {
        return {.kind = FaultKind::Tail, .delay = after, .bytes = std::move(extra)};
    }
    static Fault Raw(std::string reply) { return {.kind = FaultKind::Raw, .bytes = std::move(reply)}; }
    static Fault Late() { return {.kind = FaultKind::Late}; }
    static Fault Flood(std::size_t byteCount) { return {.kind = FaultKind::Flood, .count = byteCount}; }
    static Fault Unplug() { return {.kind = FaultKind::Unplug}; }
    static Fault Stream(std::string first, char filler, std::chrono::milliseconds every)
    {
        return {.kind = FaultKind::Stream, .bytes = std::move(first), .filler = filler, .every = every};
    }
    static Fault NoEcho() { return {.kind = FaultKind::NoEcho}; }
    static Fault LowerCaseEcho() { return {.kind = FaultKind::LowerCaseEcho}; }
    static Fault AnswerBeforeEcho() { return {.kind = FaultKind::AnswerBeforeEcho}; }
    static Fault Mute() { return {.kind = FaultKind::Mute}; }
};

// Which command line a fault strikes: every line whose text after "AT" is exactly the given
// command, the n-th line received since the modem started (counted from 1, whatever the
// line holds), or every line.
struct Trigger {
    std::optional<std::string> command{};
    std::size_t lineNumber = 0;
    bool everyLine = false;

    static Trigger Command(std::string text) { return {.command = std::move(text)}; }
    static Trigger Line(std::size_t number) { return {.lineNumber = number}; }
    static Trigger EveryLine() { return {.everyLine = true}; }
};

class FaultBook {
public:
    void Add(Trigger trigger, Fault fault);
    void Clear();

    // The first fault added whose trigger matches the line.
    std::optional<Fault> Match(std::size_t lineNumber, std::string_view line) const;

private:
    std::vector<std::pair<Trigger, Fault>> faults_;
};

} // namespace modemsim
