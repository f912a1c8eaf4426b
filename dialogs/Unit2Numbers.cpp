// The eight MSN entries and six local numbers: their queries, their replies and the
// option value that carries an entry's flags and tone in both directions.

#include "dialogs/Unit2.h"
#include "dialogs/Unit2NumberReplies.h"
#include "dialogs/Unit2OptionValue.h"
#include "platform/classlib/Conversions.h"

#include <optional>

namespace {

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
    const auto apply = [&form, &controls](const EntryOptions& options) {
        if (controls.PcCheckBox) {
            form.SetCheckBox(*controls.PcCheckBox, options.Pc);
        }
        form.SetCheckBox(controls.Tel1CheckBox, options.Tel1);
        form.SetCheckBox(controls.Tel2CheckBox, options.Tel2);
        form.SetSpinEdit(controls.ToneSpinEdit, options.Tone);
    };
    ApplyValueLines(reply, ParseOptionsReply(reply), form.ListBox1->Items(), apply);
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
void ReadEntry(TNotebookDlg1& form, std::int32_t n, const char* numberQuery, EntryParser parseNumber,
               const char* optionQuery, EntryParser parseOptions)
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
    ReadEntry(*this, n, "&Z#", &TNotebookDlg1::ParseLocalNumber, "&Z#P", &TNotebookDlg1::ParseLocalNumberOptions);
}

void TNotebookDlg1::ParseMsnNumber(std::int32_t n, TStrings& Reply)
{
    ApplyValueLines(Reply, ParseMsnNumberReply(Reply), ListBox1->Items(),
                    [this, n](const ShortString& number) { SetEdit(n + 1, number); });
}

void TNotebookDlg1::ParseMsnOptions(std::int32_t n, TStrings& Reply)
{
    ParseOptions(*this, Reply, MsnOptionControls(n));
}

void TNotebookDlg1::ParseLocalNumber(std::int32_t n, TStrings& Reply)
{
    ApplyValueLines(Reply, ParseLocalNumberReply(Reply), ListBox1->Items(),
                    [this, n](std::int32_t digit) { SetSpinEdit(n + 15, digit); });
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
