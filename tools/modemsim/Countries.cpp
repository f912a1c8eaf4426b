#include "tools/modemsim/Countries.h"

#include <algorithm>
#include <array>

namespace modemsim {

namespace {

// The ISDN countries of the firmware: Austria, Belgium, Denmark, Finland, France, Germany,
// Greece, Ireland, Iceland, Italy, Liechtenstein, Luxembourg, the Netherlands, Norway,
// Portugal, Spain, Sweden, Switzerland and the United Kingdom.
constexpr std::array<std::uint8_t, 19> KnownCodes{
    0x0A, 0x0F, 0x31, 0x3C, 0x3D, 0x42, 0x46, 0x57, 0x52, 0x59, 0x68, 0x69, 0x7B, 0x82, 0x8B, 0xA0, 0xA5, 0xA6, 0xB4,
};

} // namespace

bool IsKnownCountry(std::uint8_t code)
{
    return std::find(KnownCodes.begin(), KnownCodes.end(), code) != KnownCodes.end();
}

} // namespace modemsim
