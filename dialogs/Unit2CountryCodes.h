#pragma once

#include <array>
#include <cstdint>

// The code of ComboBox9's item i stands at index i: the two lists must stay in step.
constexpr std::array<std::uint8_t, 19> CountryCodes{
    0x0A, 0x0F, 0x31, 0x3C, 0x3D, 0x42, 0x46, 0x57, 0x52, 0x59, 0x68, 0x69, 0x7B, 0x82, 0x8B, 0xA0, 0xA5, 0xA6, 0xB4,
};

// The item of the code, or -1 (no selection) for a code no country has.
std::int32_t CountryItem(std::uint8_t code);
