/*
 * Keeps faults in the order they were added and finds the one that strikes a received line.
 * Matching does not use a fault up, so it strikes again until Clear.
 */
#include "tools/modemsim/Fault.h"

namespace modemsim {

namespace {

bool Strikes(const Trigger& trigger, std::size_t lineNumber, std::string_view line)
{
    if (trigger.everyLine) {
        return true;
    }
    if (trigger.command) {
        // The comparison is case-sensitive and exact: a trigger for "&V0" does not strike
        // "AT&V0&W0".
        return line.starts_with("AT") && line.substr(2) == *trigger.command;
    }
    // A default trigger holds 0 and lines count from 1, so it strikes nothing.
    return trigger.lineNumber == lineNumber;
}

} // namespace

void FaultBook::Add(Trigger trigger, Fault fault)
{
    faults_.emplace_back(std::move(trigger), std::move(fault));
}

void FaultBook::Clear()
{
    faults_.clear();
}

std::optional<Fault> FaultBook::Match(std::size_t lineNumber, std::string_view line) const
{
    for (const auto& [trigger, fault] : faults_) {
        if (Strikes(trigger, lineNumber, line)) {
            return fault;
        }
    }
    return std::nullopt;
}

} // namespace modemsim
