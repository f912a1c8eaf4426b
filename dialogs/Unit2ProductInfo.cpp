// The seven lines of product information on the page "Information".

#include "dialogs/Unit2.h"
#include "dialogs/Unit2ProductInfoReply.h"
#include "platform/classlib/Conversions.h"

// For Nr 3 the command is "I3"; its reply is parsed before the progress step is taken.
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
    // Items are appended, so the list shows them in the order in which the queries are made.
    ApplyValueLines(Reply, ParseProductInfoReply(Reply, Nr), ListBox1->Items(),
                    [this](const ShortString& item) { ListBox2->Items().Add(item); });
}
