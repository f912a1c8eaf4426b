// The notebook's side of every exchange with the modem: a command out, its reply in, and
// the communication log that keeps the conversation for "modem.log".

#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "link/Unit4.h"
#include "link/Unit5.h"
#include "platform/classlib/Conversions.h"
#include "platform/os2/Scheduling.h"
#include "platform/rtl/DateTime.h"

#include <string>
#include <string_view>

namespace {

// Long enough for the modem to answer a command whose reply cannot be judged.
constexpr ULONG RawReplyPause = 250;

void RaiseTimeoutOnceSpent(TDateTime start)
{
    if (Now() - start >= ReplyTimeout) {
        throw Exception("Timeout");
    }
}

// The writer has taken the whole command, not necessarily sent it; start opens the budget.
// Each pass blocks until the writer is done or a few milliseconds have passed, then lets the
// window repaint and take clicks.
void WaitForWriter(TDateTime start)
{
    while (!ModemConnection->OutputEmpty()) {
        ModemConnection->AwaitOutputEmpty();
        Application->ProcessMessages();
        RaiseTimeoutOnceSpent(start);
    }
}

} // namespace

// The text's first line becomes an entry of its own, and the entries already there stay as
// they are, as when the whole log went out with GetTextStr and came back with SetTextStr;
// only the new text is cut into entries, so a long log makes no append slower.
void TNotebookDlg1::AppendToLog(std::string_view Text)
{
    ListBox1->Items().AppendTextStr(Text);
}

void TNotebookDlg1::SendCommand(const ShortString& Cmd)
{
    ModemConnection->SendCommand(Cmd);
}

// No "OK" within the budget, the lines that keep coming included, is a timeout; so is a
// line still arriving when the budget runs out, or a device that never ends its line would
// hold the read for good. Whatever arrives after the final line stays in the reader for the
// next exchange.
void TNotebookDlg1::ReadReply(TStrings& Reply)
{
    TDateTime start = Now();
    Reply.Clear();
    WaitForWriter(start);
    start = Now();
    for (;;) {
        if (ModemConnection->HasInput()) {
            const ShortString line = ModemConnection->ReadLine(start + ReplyTimeout);
            Reply.Add(line);
            const ShortString verdict = Trim(UpperCase(line));
            if (verdict == "OK") {
                return;
            }
            if (verdict == "ERROR") {
                ListBox1->Items().Add(line);
                throw Exception("Error");
            }
        }
        ModemConnection->AwaitInput();
        Application->ProcessMessages();
        RaiseTimeoutOnceSpent(start);
    }
}

void TNotebookDlg1::LogReply()
{
    TStringList reply;
    ReadReply(reply);
    AppendToLog(reply.GetTextStr());
}

// The reply to a command that may switch the echo or the result codes off: whatever came
// within the pause, unjudged. A short string keeps 255 bytes; the rest is still taken, so
// that it does not pose as the start of the next reply, and dropped.
void TNotebookDlg1::LogRawReply()
{
    WaitForWriter(Now());
    ShortString text;
    DosSleep(RawReplyPause);
    while (ModemConnection->HasInput()) {
        text += ModemConnection->ReadChar();
    }
    AppendToLog(text.view());
}
