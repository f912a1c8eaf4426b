#include "dialogs/Unit2CountryReply.h"

#include "dialogs/Unit2CountryCodes.h"
#include "dialogs/Unit2ValueLines.h"

#include <string_view>

namespace {

// Only upper-case letters: the modem writes its codes that way, and anything else is skipped.
constexpr std::string_view HexDigits = "0123456789ABCDEF";

constexpr std::string_view CountryAnswer = "+GCI: ";

// Never fails: characters that are no digit are skipped, and carries past 32 bits drop.
std::int32_t HexToInt(const ShortString& text)
{
    std::uint32_t value = 0;
    for (const char c : text.view()) {
        const std::size_t digit = HexDigits.find(c);
        if (digit != std::string_view::npos) {
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

std::optional<std::int32_t> ParseCountryReply(const TStrings& reply)
{
    std::optional<std::int32_t> item;
    for (std::int32_t i = 0; i < reply.Count(); ++i) {
        const ShortString line = reply.Get(i);
        if (BeginsWith(line, CountryAnswer)) {
            // The low eight bits are the code, so the last two digits found decide.
            const ShortString digits(line.view().substr(CountryAnswer.size()));
            item = CountryItem(static_cast<std::uint8_t>(HexToInt(digits)));
        }
    }
    return item;
}
