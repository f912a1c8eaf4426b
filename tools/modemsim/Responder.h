#pragma once

#include "tools/modemsim/Fault.h"
#include "tools/modemsim/State.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace modemsim {

// A byte the modem sends again and again, never ending a line.
struct Stream {
    char filler;
    std::chrono::milliseconds every;
};

// What the modem does about one command line.
struct Response {
    std::string atOnce{};               // sent before the pause: a busy modem's echo
    std::string bytes{};                // everything else it sends back, echo included
    std::chrono::milliseconds delay{0}; // pause before the first of bytes
    bool late = false;                  // hold the bytes until the next line has arrived
    bool unplug = false;                // cut the line instead of answering
    std::optional<Stream> stream{};     // after the bytes, for as long as the line lasts
};

// Answers one received command line (without its CR), executing its commands on state
// unless the fault replaces the answer.
Response Respond(std::string_view line, const std::optional<Fault>& fault, State& state);

} // namespace modemsim
