/*
 * Holds the one table that ties each listed token to its Profile member, its highest value and
 * whether a command line may set it.
 */
#include "tools/modemsim/ProfileTokens.h"

#include <array>

namespace modemsim {

namespace {

// The row order is the listing's order. The array size must match the rows: too many do not
// compile, too few leave entries with an empty token and a null member pointer.
constexpr std::array<ProfileToken, 16> Tokens{{
    {"E", &Profile::echo, 1, true},
    {"L", &Profile::speakerVolume, 3, false},
    {"M", &Profile::speakerMode, 3, false},
    {"Q", &Profile::quiet, 1, false},
    {"V", &Profile::verbose, 1, true},
    {"W", &Profile::connectReport, 2, true},
    {"X", &Profile::extendedResult, 4, true},
    {"Y", &Profile::longSpaceDisconnect, 1, false},
    {"%B", &Profile::bundle, 7, true},
    {"\\P", &Profile::protocol, 7, true},
    {"&B", &Profile::blockControl, 2, true},
    {"&C", &Profile::dcd, 1, true},
    {"&D", &Profile::dtr, 3, true},
    {"&G", &Profile::guardTone, 2, false},
    {"&K", &Profile::flowControl, 4, true},
    {"&S", &Profile::dsr, 1, true},
}};

} // namespace

std::span<const ProfileToken> ProfileTokens()
{
    return Tokens;
}

} // namespace modemsim
