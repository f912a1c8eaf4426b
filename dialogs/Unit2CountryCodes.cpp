/*
 * Finds a code's index in CountryCodes by linear search: 0x31 gives 2.
 */
#include "dialogs/Unit2CountryCodes.h"

#include <algorithm>

std::int32_t CountryItem(std::uint8_t code)
{
    const auto found = std::find(CountryCodes.begin(), CountryCodes.end(), code);
    return found == CountryCodes.end() ? -1 : static_cast<std::int32_t>(found - CountryCodes.begin());
}
