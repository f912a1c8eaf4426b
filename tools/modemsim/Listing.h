#pragma once

#include "tools/modemsim/State.h"

#include <string>
#include <vector>

namespace modemsim {

// One profile as a line of blank-separated tokens: every setting, then the S-registers
// ("S00:000").
std::string SettingsLine(const Profile& profile);

// The lines that "&V0" answers: the active profile, then "STORED PROFILE 0:" and
// "STORED PROFILE 1:", each header followed by its settings line, an empty line between
// the sections.
std::vector<std::string> Listing(const State& state);

} // namespace modemsim
