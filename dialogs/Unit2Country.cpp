// The country setting: ComboBox9's items and the modem's one-byte country codes.

#include "dialogs/Unit2.h"
#include "dialogs/Unit2ValueLines.h"
#include "platform/classlib/Conversions.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// The code of ComboBox9's item i stands at index i: the two lists must stay in step.
constexpr std::array<std::uint8_t, 19> CountryCodes{
    0x0A, 0x0F, 0x31, 0x3C, 0x3D, 0x42, 0x46, 0x57, 0x52, 0x59,
    0x68, 0x69, 0x7B, 0x82, 0x8B, 0xA0, 0xA5, 0xA6, 0xB4,
};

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

// The item of the code, or -1 (no selection) for a code no country has.
std::int32_t CountryItem(std::uint8_t code)
{
    const auto found = std::find(CountryCodes.begin(), CountryCodes.end(), code);
    return found == CountryCodes.end() ? -1 : static_cast<std::int32_t>(found - CountryCodes.begin());
}

} // namespace

void TNotebookDlg1::ReadCountryCode()
{
    TStringList reply;
    SendCommand("+GCI?");
    ReadReply(reply);
    AppendToLog(reply.GetTextStr());
    // Every answer line is applied in turn, so the last one decides.
    for (std::int32_t i = 0; i < reply.Count(); ++i) {
        const ShortString line = reply.Get(i);
        if (BeginsWith(line, CountryAnswer)) {
            const auto code = static_cast<std::uint8_t>(HexToInt(ShortString(line.view().substr(CountryAnswer.size()))));
            ComboBox9->SetItemIndex(CountryItem(code));
        }
    }
    StepProgress();
}

void TNotebookDlg1::SendCountryCode()
{
    const std::int32_t item = ComboBox9->ItemIndex();
    if (item >= 0) {
        SendCommand("+GCI=" + IntToHex(CountryCodes[static_cast<std::size_t>(item)], 2));
        LogReply();
    }
    StepProgress();
}
