#pragma once

#include <cstdint>

namespace modemsim {

// Whether the modem knows the country with this code ("+GCI=" refuses all others).
bool IsKnownCountry(std::uint8_t code);

} // namespace modemsim
