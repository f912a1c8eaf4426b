#pragma once

#include "tools/modemsim/State.h"

#include <span>
#include <string_view>

namespace modemsim {

// One setting of a profile as the modem writes it in its listing and, where a command may
// change it, reads it in a command line: the token, then a value from 0 to highest.
struct ProfileToken {
    std::string_view token;
    int Profile::*setting;
    int highest;
    bool settable; // false: only listed; a command line that names it is refused
};

// Every setting of a profile, in the order of the listing.
std::span<const ProfileToken> ProfileTokens();

} // namespace modemsim
