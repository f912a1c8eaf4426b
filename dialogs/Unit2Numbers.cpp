// The eight MSN entries and six local numbers: their queries, their replies and the
// option value that carries an entry's flags and tone in both directions.

#include "dialogs/Unit2.h"
#include "dialogs/Unit2ValueLines.h"
#include "platform/classlib/Conversions.h"

#include <optional>

namespace {

// The modem echoes every number query, and the value is the line after the echo.
constexpr std::string_view NumberEcho = "AT&Z";

constexpr std::int32_t PcWeight = 128;
constexpr std::int32_t Tel1Weight = 64;
constexpr std::int32_t Tel2Weight = 32;
constexpr std::int32_t ToneBits = 3;

// What an option value says, each flag from its own bit. A negative value is taken bit
// by bit as it stands in two's complement; bits 2 to 4 and everything above bit 7 mean
// nothing. The tone can come out as 4, which no Tone control accepts.
struct EntryOptions {
    bool Pc;
    bool Tel1;
    bool Tel2;
    std::int32_t Tone;
};

EntryOptions DecodeOptions(std::int32_t value)
{
    return {(value & PcWeight) != 0, (value & Tel1Weight) != 0, (value & Tel2Weight) != 0,
            (value & ToneBits) + 1};
}

std::int32_t EncodeOptions(const EntryOptions& options)
{
    std::int32_t value = 0;
    if (options.Pc) {
        value += PcWeight;
    }
    if (options.Tel1) {
        value += Tel1Weight;
    }
    if (options.Tel2) {
        value += Tel2Weight;
    }
    return value | (options.Tone - 1);
}

// An option line tolerates control bytes around the number; a local-number line does not.
std::int32_t OptionValue(const ShortString& line)
{
    return StrToInt(Trim(line));
}

// Where an entry keeps its options; a local number has no PC flag.
struct OptionControls {
    std::optional<std::int32_t> PcCheckBox;
    std::int32_t Tel1CheckBox;
    std::int32_t Tel2CheckBox;
    std::int32_t ToneSpinEdit;
};

OptionControls MsnOptionControls(std::int32_t n)
{
    return {n + 1, n + 9, n + 17, n + 1};
}

OptionControls LocalOptionControls(std::int32_t n)
{
    return {std::nullopt, n + 25, n + 31, n + 9};
}

// The flags in their order on the page, then the tone, which a value of 4 leaves alone.
void ParseOptions(TNotebookDlg1& form, TStrings& reply, const OptionControls& controls)
{
    ScanValueLines(reply, form.ListBox1->Items(), NumberEcho, [&form, &controls](const ShortString& line) {
        const EntryOptions options = DecodeOptions(OptionValue(line));
        if (controls.PcCheckBox) {
            form.SetCheckBox(*controls.PcCheckBox, options.Pc);
        }
        form.SetCheckBox(controls.Tel1CheckBox, options.Tel1);
        form.SetCheckBox(controls.Tel2CheckBox, options.Tel2);
        form.SetSpinEdit(controls.ToneSpinEdit, options.Tone);
    });
}

ShortString ComposeOptions(TNotebookDlg1& form, const OptionControls& controls)
{
    const bool pc = controls.PcCheckBox && form.GetCheckBox(*controls.PcCheckBox);
    return IntToStr(EncodeOptions({pc, form.GetCheckBox(controls.Tel1CheckBox), form.GetCheckBox(controls.Tel2CheckBox),
                                   form.GetSpinEdit(controls.ToneSpinEdit)}));
}

using EntryParser = void (TNotebookDlg1::*)(std::int32_t, TStrings&);

// Both kinds of entry are read alike: the number query, then the option query, into the
// one reply list, and a progress step only once both replies have been applied.
void ReadEntry(TNotebookDlg1& form, std::int32_t n, const char* numberQuery,
               EntryParser parseNumber, const char* optionQuery, EntryParser parseOptions)
{
    TStringList reply;
    form.SendCommand(numberQuery + IntToStr(n) + "?");
    form.ReadReply(reply);
    (form.*parseNumber)(n, reply);
    form.SendCommand(optionQuery + IntToStr(n) + "?");
    form.ReadReply(reply);
    (form.*parseOptions)(n, reply);
    form.StepProgress();
}

void SendValue(TNotebookDlg1& form, const char* command, std::int32_t n, const ShortString& value)
{
    form.SendCommand(command + IntToStr(n) + "=" + value);
    form.LogReply();
}

} // namespace

void TNotebookDlg1::ReadMsn(std::int32_t n)
{
    ReadEntry(*this, n, "&Z*", &TNotebookDlg1::ParseMsnNumber, "&Z*P", &TNotebookDlg1::ParseMsnOptions);
}

void TNotebookDlg1::ReadLocalNumber(std::int32_t n)
{
    ReadEntry(*this, n, "&Z#", &TNotebookDlg1::ParseLocalNumber, "&Z#P",
              &TNotebookDlg1::ParseLocalNumberOptions);
}

void TNotebookDlg1::ParseMsnNumber(std::int32_t n, TStrings& Reply)
{
    ScanValueLines(Reply, ListBox1->Items(), NumberEcho, [this, n](const ShortString& line) {
        SetEdit(n + 1, line);
    });
}

void TNotebookDlg1::ParseMsnOptions(std::int32_t n, TStrings& Reply)
{
    ParseOptions(*this, Reply, MsnOptionControls(n));
}

void TNotebookDlg1::ParseLocalNumber(std::int32_t n, TStrings& Reply)
{
    ScanValueLines(Reply, ListBox1->Items(), NumberEcho, [this, n](const ShortString& line) {
        SetSpinEdit(n + 15, StrToInt(line));
    });
}

void TNotebookDlg1::ParseLocalNumberOptions(std::int32_t n, TStrings& Reply)
{
    ParseOptions(*this, Reply, LocalOptionControls(n));
}

void TNotebookDlg1::SendMsn(std::int32_t n)
{
    SendMsnNumber(n);
    SendMsnOptions(n);
    StepProgress();
}

void TNotebookDlg1::SendMsnNumber(std::int32_t n)
{
    SendValue(*this, "&Z*", n, GetEdit(n + 1));
}

void TNotebookDlg1::SendMsnOptions(std::int32_t n)
{
    SendValue(*this, "&Z*P", n, ComposeOptions(*this, MsnOptionControls(n)));
}

void TNotebookDlg1::SendLocalNumber(std::int32_t n)
{
    SendValue(*this, "&Z#", n, IntToStr(GetSpinEdit(n + 15)));
    SendValue(*this, "&Z#P", n, ComposeOptions(*this, LocalOptionControls(n)));
    StepProgress();
}
