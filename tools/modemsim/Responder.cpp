#include "tools/modemsim/Responder.h"

#include "tools/modemsim/CommandInterpreter.h"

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

std::string ResultCode(bool accepted, const State& state)
{
    if (state.active.verbose != 0) {
        return accepted ? "\r\nOK\r\n" : "\r\nERROR\r\n";
    }
    return accepted ? "0\r" : "4\r";
}

// Everything after the echo. A line that does not begin with "AT" is no command line: it is
// echoed and otherwise ignored, as a Hayes modem does.
std::string AnswerAfterEcho(std::string_view line, State& state)
{
    if (!line.starts_with("AT")) {
        return {};
    }
    Outcome outcome = Execute(line.substr(2), state);
    std::string answer;
    for (const std::string& information : outcome.information) {
        answer += information + "\r\n";
    }
    return answer + ResultCode(outcome.accepted, state);
}

std::string NormalAnswer(std::string_view line, State& state)
{
    std::string echo = Echo(line, state);
    return echo + AnswerAfterEcho(line, state);
}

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
    case FaultKind::NoAnswer:
        return {};
    case FaultKind::Error:
        return {.bytes = Refusal(line, state)};
    case FaultKind::Delay:
        return {.bytes = NormalAnswer(line, state), .delay = fault->delay};
    case FaultKind::Busy: {
        std::string echo = Echo(line, state);
        return {.atOnce = std::move(echo), .bytes = AnswerAfterEcho(line, state), .delay = fault->delay};
    }
    case FaultKind::Tail:
        return {.bytes = NormalAnswer(line, state) + fault->bytes};
    case FaultKind::Raw:
        return {.bytes = fault->bytes};
    case FaultKind::Late:
        return {.bytes = NormalAnswer(line, state), .late = true};
    case FaultKind::Flood:
        return {.bytes = std::string(fault->count, 'X')};
    case FaultKind::Unplug:
        return {.unplug = true};
    case FaultKind::Stream:
        return {.bytes = fault->bytes, .stream = Stream{fault->filler, fault->every}};
    }
    return {};
}

} // namespace modemsim
