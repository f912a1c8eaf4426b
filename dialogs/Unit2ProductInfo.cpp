// The seven lines of product information on the page "Information".

#include "dialogs/Unit2.h"
#include "dialogs/Unit2ValueLines.h"
#include "platform/classlib/Conversions.h"

#include <array>

namespace {

constexpr std::string_view ProductInfoEcho = "ATI";

// By query number. Queries 4 and 6 really do share one caption.
const std::array<ShortString, 7> ProductInfoCaptions{
    "Product code : ",      "ROM checksum : ",          "ROM check : ",
    "Firmware revision : ", "Additional product id : ", "Country code : ",
    "Additional product id : ",
};

} // namespace

void TNotebookDlg1::ReadProductInfo(std::int32_t Nr)
{
    TStringList reply;
    SendCommand("I" + IntToStr(Nr));
    ReadReply(reply);
    ParseProductInfo(reply, Nr);
    StepProgress();
}

void TNotebookDlg1::ParseProductInfo(TStrings& Reply, std::int32_t Nr)
{
    const ShortString& caption = ProductInfoCaptions[static_cast<std::size_t>(Nr)];
    ScanValueLines(Reply, ListBox1->Items(), ProductInfoEcho, [this, &caption](const ShortString& line) {
        ListBox2->Items().Add(caption + line);
    });
}
