/*
 * Builds the answer to one line from an echo, information lines and a result code, then lets a
 * fault reorder, replace, delay or drop these parts. The echo is taken from the state before the
 * commands run, the result code from the state after them. Some faults still execute the line and
 * others skip it, which decides whether the state changes.
 */
#include "tools/modemsim/Responder.h"

#include "tools/modemsim/CommandInterpreter.h"

#include <algorithm>
#include <cctype>

namespace modemsim {

namespace {

// The echo is sent as the line comes in, so the echo setting at its arrival decides it.
std::string Echo(std::string_view line, const State& state)
{
    if (state.active.echo == 0) {
        return {};
    }
    return std::string(line) + '\r';
}

// Reads verbose after the commands have run, so a line that changes it gets its own result in the
// new form.
std::string ResultCode(bool accepted, const State& state)
{
    if (state.active.verbose != 0) {
        return accepted ? "\r\nOK\r\n" : "\r\nERROR\r\n";
    }
    return accepted ? "0\r" : "4\r";
}

// What the commands of a line answer: their information lines, then the result code.
struct Answer {
    std::string information;
    std::string result;
};

// A line that does not begin with "AT" is no command line: it is echoed and otherwise
// ignored, as a Hayes modem does.
Answer ExecuteLine(std::string_view line, State& state)
{
    if (!line.starts_with("AT")) {
        return {};
    }
    // Only the "AT" is cut off; a bare "AT" executes an empty command string.
    Outcome outcome = Execute(line.substr(2), state);
    Answer answer;
    for (const std::string& information : outcome.information) {
        answer.information += information + "\r\n";
    }
    answer.result = ResultCode(outcome.accepted, state);
    return answer;
}

// Everything after the echo.
std::string AnswerAfterEcho(std::string_view line, State& state)
{
    Answer answer = ExecuteLine(line, state);
    return answer.information + answer.result;
}

std::string NormalAnswer(std::string_view line, State& state)
{
    // A statement of its own, because the operands of + have no fixed order of evaluation and
    // executing the line may change the echo setting.
    std::string echo = Echo(line, state);
    return echo + AnswerAfterEcho(line, state);
}

std::string LowerCase(std::string text)
{
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Only the information lines move ahead of the echo; the result code still comes last.
std::string AnswerBeforeEcho(std::string_view line, State& state)
{
    std::string echo = Echo(line, state);
    Answer answer = ExecuteLine(line, state);
    return answer.information + echo + answer.result;
}

// The line is not executed, so a refused command leaves the state as it was.
std::string Refusal(std::string_view line, const State& state)
{
    return Echo(line, state) + ResultCode(false, state);
}

} // namespace

Response Respond(std::string_view line, const std::optional<Fault>& fault, State& state)
{
    if (!fault) {
        return {.bytes = NormalAnswer(line, state)};
    }
    switch (fault->kind) {
    // Unlike Mute below, this skips the commands too, so the state stays unchanged.
    case FaultKind::NoAnswer:
        return {};
    case FaultKind::Error:
        return {.bytes = Refusal(line, state)};
    case FaultKind::Delay:
        return {.bytes = NormalAnswer(line, state), .delay = fault->delay};
    // The echo goes out at once and only the rest waits for the delay. The commands have already
    // run by then, so the state changes before the client sees the result.
    case FaultKind::Busy: {
        std::string echo = Echo(line, state);
        return {.atOnce = std::move(echo), .bytes = AnswerAfterEcho(line, state), .delay = fault->delay};
    }
    // The whole normal answer goes out at once; the fault's own bytes follow after the delay.
    case FaultKind::Tail:
        return {.atOnce = NormalAnswer(line, state), .bytes = fault->bytes, .delay = fault->delay};
    case FaultKind::Raw:
        return {.bytes = fault->bytes};
    case FaultKind::Late:
        // Only the bytes are held back; the line is executed now.
        return {.bytes = NormalAnswer(line, state), .late = true};
    case FaultKind::Flood:
        return {.bytes = std::string(fault->count, 'X')};
    case FaultKind::Unplug:
        return {.unplug = true};
    case FaultKind::Stream:
        // The line is not executed, and the stream set here makes Modem ignore the lines that
        // follow.
        return {.bytes = fault->bytes, .stream = Stream{fault->filler, fault->every}};
    case FaultKind::NoEcho:
        return {.bytes = AnswerAfterEcho(line, state)};
    case FaultKind::LowerCaseEcho: {
        // Only the echo is lowered: "ATE0" comes back as "ate0" and CR, with the result code
        // unchanged.
        std::string echo = LowerCase(Echo(line, state));
        return {.bytes = echo + AnswerAfterEcho(line, state)};
    }
    case FaultKind::AnswerBeforeEcho:
        return {.bytes = AnswerBeforeEcho(line, state)};
    case FaultKind::Mute:
        // Executed for its effect on the state; the answer is dropped.
        ExecuteLine(line, state);
        return {};
    }
    return {};
}

} // namespace modemsim
