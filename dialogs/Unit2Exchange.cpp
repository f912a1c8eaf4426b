// The notebook's side of every exchange with the modem: a command out, its reply in, and
// the communication log that keeps the conversation for "modem.log".

#include "dialogs/Unit2.h"
#include "dialogs/Unit2FinalResult.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit3Waits.h"
#include "link/Unit4.h"
#include "link/Unit5.h"
#include "platform/classlib/Conversions.h"
#include "platform/os2/Scheduling.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';

// How long a reply taken raw may go on beyond its pause while its final line has not come: a
// modem stores a profile in well under a second, so a command answered without a final line
// costs only this, and never more than a whole reply may take.
TDateTime RawReplyLimit()
{
    return std::min(EncodeTime(0, 0, 5, 0), ReplyTimeout);
}

// How long the line must stay quiet behind a final result line that came before the echo of
// its command, for that line to end the reply: the tail of an earlier reply is followed at
// once by what the modem sends next, a reply's own end by silence.
const TDateTime FinalLineSettle = EncodeTime(0, 0, 0, 250);

// The line that a modem sends back for a command while it echoes: the command's frame
// without its CR, in whatever case the modem writes its letters.
ShortString EchoOf(const ShortString& frame)
{
    const std::string_view bytes = frame.view();
    return ShortString(bytes.ends_with(CR) ? bytes.substr(0, bytes.size() - 1) : bytes);
}

// The answer to a command whose reply is not judged, as it comes: kept up to a short string's
// 255 characters, the rest dropped, and watched for the final result line that ends it.
class RawAnswer {
public:
    void Take(char c)
    {
        text_ += c;
        if (c == CR || c == LF) {
            ended_ = ended_ || EndsRawReply(FinalResultOf(line_));
            line_ = ShortString();
        } else {
            line_ += c;
        }
    }
    bool Ended() const { return ended_; }
    std::string_view Text() const { return text_.view(); }

private:
    ShortString text_;
    ShortString line_;
    bool ended_ = false;
};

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
    echoSwitchedOn_ = On;
}

void TNotebookDlg1::StartSequence()
{
    echoMissed_ = false;
}

// Whatever has come since the last exchange ended belongs to an earlier reply that went on
// (a late answer, lines beyond its "OK"): it is logged as it came, before the command whose
// reply it must not pose as.
void TNotebookDlg1::SendCommand(const ShortString& Cmd)
{
    LogLateInput();
    const bool echoAwaited = echoSwitchedOn_ && !echoMissed_;
    awaitedEcho_ = echoAwaited ? std::optional<ShortString>(EchoOf(CommandFrame(Cmd))) : std::nullopt;
    ModemConnection->SendCommand(Cmd);
}

void TNotebookDlg1::LogLateInput()
{
    std::string late(lfsBehindReply_, LF);
    lfsBehindReply_ = 0;
    while (ModemConnection->HasInput()) {
        late += ModemConnection->ReadChar();
    }
    // The LF behind the CR that ended the last line read is the end of that line, no line
    // of its own. When nothing else came, it is left to the next reply, as it always was:
    // the line reader drops it, and a raw reply begins with it.
    lfLeftOver_ = late == "\n";
    if (late.starts_with(LF)) {
        late.erase(0, 1);
    }
    AppendToLog(late);
}

// Every line read belongs to the reply, whatever came before the echo: the parsers judge
// each line by their own rules. No "OK" within the budget, the lines that keep coming
// included, is a timeout; so is a line still arriving when the budget runs out, or a device
// that never ends its line would hold the read for good. Whatever arrives after the final
// line stays in the reader for the next exchange.
void TNotebookDlg1::ReadReply(TStrings& Reply)
{
    TDateTime start = Now();
    Reply.Clear();
    WaitForWriter(start, WhileWaiting::WindowRuns);
    start = Now();
    bool pastEcho = !awaitedEcho_;
    for (;;) {
        if (ModemConnection->HasInput()) {
            const ShortString line = ModemConnection->ReadLine(start + ReplyTimeout);
            Reply.Add(line);
            pastEcho = pastEcho || UpperCase(line) == *awaitedEcho_;
            const FinalResult result = FinalResultOf(line);
            if (EndsJudgedReply(result) && (pastEcho || QuietBehindFinalLine())) {
                if (result == FinalResult::Error) {
                    ListBox1->Items().Add(line);
                    throw Exception("Error");
                }
                return;
            }
        }
        AwaitModem(LinkNews::Input, WhileWaiting::WindowRuns);
        RaiseTimeoutOnceSpent(start);
    }
}

// A final result line before the echo of its command may be the end of an earlier reply
// that came late. It ends this reply when nothing but LFs, which no line holds, comes within
// FinalLineSettle, or once the device has gone; the modem has then answered without its
// echo, and is taken to echo no more for the rest of the sequence. A line that begins
// meanwhile shows that it was that earlier end, and the LFs taken go as the line reader
// drops them.
bool TNotebookDlg1::QuietBehindFinalLine()
{
    const TDateTime since = Now();
    std::size_t lfs = 0;
    for (;;) {
        while (ModemConnection->HasInput() && ModemConnection->PeekChar() == LF) {
            ModemConnection->ReadChar();
            ++lfs;
        }
        if (ModemConnection->HasInput()) {
            return false;
        }
        if (ModemConnection->InputEnded() || Elapsed(since, FinalLineSettle)) {
            lfsBehindReply_ = lfs;
            echoMissed_ = true;
            return true;
        }
        AwaitModem(LinkNews::Input, WhileWaiting::WindowRuns);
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
// does, the device has gone or RawReplyLimit is spent. Bytes beyond the 255 kept are still
// taken, so that they do not pose as the start of the next reply.
void TNotebookDlg1::LogRawReply()
{
    WaitForWriter(Now(), WhileWaiting::WindowRuns);
    const TDateTime start = Now();
    DosSleep(AnswerPause);
    RawAnswer answer;
    if (lfLeftOver_) {
        answer.Take(LF);
    }
    for (;;) {
        while (ModemConnection->HasInput()) {
            answer.Take(ModemConnection->ReadChar());
        }
        if (answer.Ended() || ModemConnection->InputEnded() || Elapsed(start, RawReplyLimit())) {
            break;
        }
        AwaitModem(LinkNews::Input, WhileWaiting::WindowRuns);
    }
    AppendToLog(answer.Text());
}
