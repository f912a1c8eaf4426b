// The eight MSN entries and six local numbers: their queries, their replies and the
// option value that carries an entry's flags and tone in both directions.

#include "dialogs/Unit2.h"
#include "dialogs/Unit2ControlNumbers.h"
#include "dialogs/Unit2NumberReplies.h"
#include "dialogs/Unit2OptionValue.h"
#include "platform/classlib/Conversions.h"

#include <optional>

namespace {

// Reading and sending both get their control numbers here, so an entry is sent from the same
// controls that its replies filled.
EntryControls MsnControls(std::int32_t Nr)
{
    return ControlsOfEntry(FirstMsnControls, Nr);
}

// Number names a spin edit here, whereas for an MSN entry it names an edit field; it has to go
// through SetSpinEdit and GetSpinEdit.
EntryControls LocalNumberControls(std::int32_t Nr)
{
    return ControlsOfEntry(FirstLocalNumberControls, Nr);
}

// The flags in their order on the page, then the tone, which a value of 4 leaves alone.
void ParseOptions(TNotebookDlg1& form, TStrings& reply, const EntryControls& controls)
{
    const auto apply = [&form, &controls](const EntryOptions& options) {
        // Without a PC box the decoded flag is dropped.
        if (controls.PcCheckBox) {
            form.SetCheckBox(*controls.PcCheckBox, options.Pc);
        }
        form.SetCheckBox(controls.Tel1CheckBox, options.Tel1);
        form.SetCheckBox(controls.Tel2CheckBox, options.Tel2);
        // The tone is not filtered here; a decoded 4 is passed on like any other value.
        form.SetSpinEdit(controls.ToneSpinEdit, options.Tone);
    };
    ApplyValueLines(reply, ParseOptionsReply(reply), form.ListBox1->Items(), apply);
}

// The counterpart of ParseOptions: with only Tel1 checked and a tone of 2, the value is 64 + 1 and
// the text "65".
ShortString ComposeOptions(TNotebookDlg1& form, const EntryControls& controls)
{
    // The optional is tested first, so an entry without a PC box looks up no control and sends the
    // flag as clear.
    const bool pc = controls.PcCheckBox && form.GetCheckBox(*controls.PcCheckBox);
    // The values follow the field order of EntryOptions. Exchanging the two Tel boxes would still
    // compile but send each flag under the other's bit.
    return IntToStr(EncodeOptions({pc, form.GetCheckBox(controls.Tel1CheckBox), form.GetCheckBox(controls.Tel2CheckBox),
                                   form.GetSpinEdit(controls.ToneSpinEdit)}));
}

using EntryParser = void (TNotebookDlg1::*)(std::int32_t, TStrings&);

// Both kinds of entry are read alike: the number query, then the option query, into the
// one reply list, and a progress step only once both replies have been applied.
void ReadEntry(TNotebookDlg1& form, std::int32_t Nr, const char* numberQuery, EntryParser parseNumber,
               const char* optionQuery, EntryParser parseOptions)
{
    TStringList reply;
    // For MSN entry 3 the two queries are "&Z*3?" and "&Z*P3?".
    form.SendCommand(numberQuery + IntToStr(Nr) + "?");
    // The first reply must be read and parsed before the second query goes out, because the second
    // reply uses the same list.
    form.ReadReply(reply);
    (form.*parseNumber)(Nr, reply);
    form.SendCommand(optionQuery + IntToStr(Nr) + "?");
    form.ReadReply(reply);
    (form.*parseOptions)(Nr, reply);
    form.StepProgress();
}

// Command "&Z*P", entry 2 and value "65" give "&Z*P2=65".
void SendValue(TNotebookDlg1& form, const char* command, std::int32_t Nr, const ShortString& value)
{
    form.SendCommand(command + IntToStr(Nr) + "=" + value);
    // Every write is followed by its own LogReply, so two writes in a row do not leave the first
    // one's reply to the second.
    form.LogReply();
}

} // namespace

void TNotebookDlg1::ReadMsn(std::int32_t Nr)
{
    ReadEntry(*this, Nr, "&Z*", &TNotebookDlg1::ParseMsnNumber, "&Z*P", &TNotebookDlg1::ParseMsnOptions);
}

void TNotebookDlg1::ReadLocalNumber(std::int32_t Nr)
{
    ReadEntry(*this, Nr, "&Z#", &TNotebookDlg1::ParseLocalNumber, "&Z#P", &TNotebookDlg1::ParseLocalNumberOptions);
}

void TNotebookDlg1::ParseMsnNumber(std::int32_t Nr, TStrings& Reply)
{
    const std::int32_t edit = MsnControls(Nr).Number;
    // The number stays text all the way into the edit field, so blanks or other characters in it
    // cause no conversion error.
    ApplyValueLines(Reply, ParseMsnNumberReply(Reply), ListBox1->Items(),
                    [this, edit](const ShortString& number) { SetEdit(edit, number); });
}

void TNotebookDlg1::ParseMsnOptions(std::int32_t Nr, TStrings& Reply)
{
    ParseOptions(*this, Reply, MsnControls(Nr));
}

void TNotebookDlg1::ParseLocalNumber(std::int32_t Nr, TStrings& Reply)
{
    const std::int32_t spinEdit = LocalNumberControls(Nr).Number;
    // Unlike an MSN number, this one is converted, and a line that is no integer is a failure
    // instead of a value.
    ApplyValueLines(Reply, ParseLocalNumberReply(Reply), ListBox1->Items(),
                    [this, spinEdit](std::int32_t digit) { SetSpinEdit(spinEdit, digit); });
}

void TNotebookDlg1::ParseLocalNumberOptions(std::int32_t Nr, TStrings& Reply)
{
    ParseOptions(*this, Reply, LocalNumberControls(Nr));
}

// Number and options are separate commands but count as one progress step, which is not reached if
// either of them throws.
void TNotebookDlg1::SendMsn(std::int32_t Nr)
{
    SendMsnNumber(Nr);
    SendMsnOptions(Nr);
    StepProgress();
}

void TNotebookDlg1::SendMsnNumber(std::int32_t Nr)
{
    // An empty edit field still sends a command, for entry 1 "&Z*1=".
    SendValue(*this, "&Z*", Nr, GetEdit(MsnControls(Nr).Number));
}

void TNotebookDlg1::SendMsnOptions(std::int32_t Nr)
{
    SendValue(*this, "&Z*P", Nr, ComposeOptions(*this, MsnControls(Nr)));
}

void TNotebookDlg1::SendLocalNumber(std::int32_t Nr)
{
    // Entry 1 with digit 5 sends "&Z#1=5"; the options follow as a second command under "&Z#P".
    SendValue(*this, "&Z#", Nr, IntToStr(GetSpinEdit(LocalNumberControls(Nr).Number)));
    SendValue(*this, "&Z#P", Nr, ComposeOptions(*this, LocalNumberControls(Nr)));
    StepProgress();
}
