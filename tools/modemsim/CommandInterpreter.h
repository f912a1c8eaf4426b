#pragma once

#include "tools/modemsim/State.h"

#include <string>
#include <string_view>
#include <vector>

namespace modemsim {

struct Outcome {
    std::vector<std::string> information; // the lines the commands answer, in order
    bool accepted = true;                 // false: a command was unknown or its value malformed
};

// Executes the commands of one command line (the text after "AT") left to right on state.
// The first command that is refused ends the line; the ones before it keep their effect.
Outcome Execute(std::string_view commands, State& state);

} // namespace modemsim
