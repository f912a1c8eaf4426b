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

// The least a modem gets to answer a command whose reply cannot be judged.
constexpr ULONG RawReplyPause = 250;

// The answer to a command whose reply is not judged, as it comes: kept up to a short string's
// 255 characters, the rest dropped, and watched for the final result line that ends it,
// verbose or numeric, since such a command may have switched either form on.
class RawAnswer {
public:
    void Take(char c)
    {
        text_ += c;
        if (c == '\r' || c == '\n') {
            ended_ = ended_ || IsFinalResult(line_);
            line_ = ShortString();
        } else {
            line_ += c;
        }
    }
    bool Ended() const { return ended_; }
    std::string_view Text() const { return text_.view(); }

private:
    static bool IsFinalResult(const ShortString& line)
    {
        const ShortString code = Trim(UpperCase(line));
        return code == "OK" || code == "ERROR" || code == "0" || code == "4";
    }

    ShortString text_;
    ShortString line_;
    bool ended_ = false;
};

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

void TNotebookDlg1::NoteEcho(bool On)
{
    ModemEchoes = On;
}

// Whatever has come since the last exchange ended belongs to an earlier reply that went on
// (a late answer, lines beyond its "OK"): it is logged as it came, before the command whose
// reply it must not pose as.
void TNotebookDlg1::SendCommand(const ShortString& Cmd)
{
    LogLateInput();
    AwaitedEcho = ModemEchoes ? std::optional<ShortString>("AT" + UpperCase(Cmd)) : std::nullopt;
    ModemConnection->SendCommand(Cmd);
}

void TNotebookDlg1::LogLateInput()
{
    std::string late;
    while (ModemConnection->HasInput()) {
        late += ModemConnection->ReadChar();
    }
    // The LF behind the CR that ended the last line read is the end of that line, no line
    // of its own. When nothing else came, it is left to the next reply, as it always was:
    // the line reader drops it, and a raw reply begins with it.
    LfLeftOver = late == "\n";
    if (late.starts_with('\n')) {
        late.erase(0, 1);
    }
    AppendToLog(late);
}

// No "OK" within the budget, the lines that keep coming included, is a timeout; so is a
// line still arriving when the budget runs out, or a device that never ends its line would
// hold the read for good. While the modem echoes, the reply begins with the echo of its
// command: lines before it are the late end of an earlier reply, logged and never judged.
// Whatever arrives after the final line stays in the reader for the next exchange.
void TNotebookDlg1::ReadReply(TStrings& Reply)
{
    TDateTime start = Now();
    Reply.Clear();
    WaitForWriter(start);
    start = Now();
    bool beforeEcho = AwaitedEcho.has_value();
    for (;;) {
        if (ModemConnection->HasInput()) {
            const ShortString line = ModemConnection->ReadLine(start + ReplyTimeout);
            beforeEcho = beforeEcho && line != *AwaitedEcho;
            if (beforeEcho) {
                ListBox1->Items().Add(line);
            } else {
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

// The reply to a command that may switch the echo or the result codes off, unjudged: what
// came within the pause, and if its final result line was not among it, what comes until it
// does or the budget is spent. Bytes beyond the 255 kept are still taken, so that they do not
// pose as the start of the next reply.
void TNotebookDlg1::LogRawReply()
{
    WaitForWriter(Now());
    const TDateTime start = Now();
    DosSleep(RawReplyPause);
    RawAnswer answer;
    if (LfLeftOver) {
        answer.Take('\n');
    }
    for (;;) {
        while (ModemConnection->HasInput()) {
            answer.Take(ModemConnection->ReadChar());
        }
        if (answer.Ended() || Now() - start >= ReplyTimeout) {
            break;
        }
        ModemConnection->AwaitInput();
        Application->ProcessMessages();
    }
    AppendToLog(answer.Text());
}
