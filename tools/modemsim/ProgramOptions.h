#pragma once

#include <optional>
#include <string>

namespace modemsim {

struct ProgramOptions {
    std::optional<std::string> link;       // a symbolic link to the slave, made at start
    std::optional<std::string> transcript; // the file the transcript is written to at the end
    unsigned bitsPerSecond = 0;            // 0: unpaced
    std::optional<std::string> identity;   // the line "I3" answers
};

extern const char* const ProgramUsage;

// Throws std::invalid_argument, with the reason, for an argument it does not know or a
// value that is missing or malformed.
ProgramOptions ParseProgramOptions(int argc, const char* const* argv);

} // namespace modemsim
