// The country setting: ComboBox9's items and the modem's one-byte country codes.

#include "dialogs/Unit2.h"
#include "dialogs/Unit2CountryCodes.h"
#include "dialogs/Unit2CountryReply.h"
#include "platform/classlib/Conversions.h"

#include <cstdint>
#include <optional>

// Reading turns the "+GCI?" reply into an item index for ComboBox9, and sending turns the selected
// index back into a code; either way the progress bar advances once unless the exchange throws.
void TNotebookDlg1::ReadCountryCode()
{
    TStringList reply;
    SendCommand("+GCI?");
    ReadReply(reply);
    AppendToLog(reply.GetTextStr());
    if (const std::optional<std::int32_t> item = ParseCountryReply(reply)) {
        ComboBox9->SetItemIndex(*item);
    }
    StepProgress();
}

void TNotebookDlg1::SendCountryCode()
{
    const std::int32_t item = ComboBox9->ItemIndex();
    // With no selection the index is -1, outside CountryCodes, so nothing is sent; item 0 sends
    // "+GCI=0A".
    if (item >= 0) {
        SendCommand("+GCI=" + IntToHex(CountryCodes[static_cast<std::size_t>(item)], 2));
        LogReply();
    }
    StepProgress();
}
