/*
 * Packs an entry's three flags and its tone into one integer and takes them apart again.
 */
#include "dialogs/Unit2OptionValue.h"

namespace {

constexpr std::int32_t PcWeight = 128;
constexpr std::int32_t Tel1Weight = 64;
constexpr std::int32_t Tel2Weight = 32;
constexpr std::int32_t ToneBits = 3;

} // namespace

EntryOptions DecodeOptions(std::int32_t value)
{
    // 65 is 64 + 1: Tel1 is set and the tone is 1 + 1 = 2.
    return {(value & PcWeight) != 0, (value & Tel1Weight) != 0, (value & Tel2Weight) != 0, (value & ToneBits) + 1};
}

std::int32_t EncodeOptions(const EntryOptions& options)
{
    std::int32_t value = 0;
    if (options.Pc) {
        value += PcWeight;
    }
    if (options.Tel1) {
        value += Tel1Weight;
    }
    if (options.Tel2) {
        value += Tel2Weight;
    }
    // The tone travels as one less than shown: Pc with tone 3 gives 128 | 2 = 130.
    return value | (options.Tone - 1);
}
