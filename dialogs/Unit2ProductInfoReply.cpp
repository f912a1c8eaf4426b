/*
 * Turns a product-information reply into captioned items by scanning for its value lines and
 * putting the query's caption before each.
 */
#include "dialogs/Unit2ProductInfoReply.h"

#include <array>
#include <string_view>

namespace {

constexpr std::string_view ProductInfoEcho = "ATI";

// By query number. Queries 4 and 6 really do share one caption.
const std::array<ShortString, 7> ProductInfoCaptions{
    "Product code : ", "ROM checksum : ",          "ROM check : ", "Firmware revision : ", "Additional product id : ",
    "Country code : ", "Additional product id : ",
};

} // namespace

ValueLines<ShortString> ParseProductInfoReply(const TStrings& reply, std::int32_t Nr)
{
    // Nr is the index itself and must lie in 0 to 6; 3 picks "Firmware revision : ".
    const ShortString& caption = ProductInfoCaptions[static_cast<std::size_t>(Nr)];
    return ScanValueLines(reply, ProductInfoEcho, [&caption](const ShortString& line) { return caption + line; });
}
