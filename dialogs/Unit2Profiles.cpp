// The modem's two stored profiles: one compound command per profile to write them, the
// "&V0" listing to read them, and the token table that both directions go by.

#include "dialogs/Unit2.h"
#include "dialogs/Unit2ControlNumbers.h"
#include "dialogs/Unit2ProfileTokens.h"
#include "dialogs/Unit2ProfilesReply.h"
#include "platform/classlib/Conversions.h"

#include <optional>
#include <string_view>
#include <variant>

namespace {

void AddText(ShortString& command, const ShortString& text)
{
    command += text.view();
}

void AddSwitch(ShortString& command, bool Cond, std::string_view Prefix, std::string_view OnText,
               std::string_view OffText)
{
    AddText(command, Prefix);
    AddText(command, Cond ? OnText : OffText);
}

// Only the settings the listing named; the others keep what the page shows.
void ApplySettings(TNotebookDlg1& form, const ProfileSettings& settings, std::int32_t profile)
{
    for (const ProfileRow& row : TokenTable) {
        if (const auto* toggle = std::get_if<SwitchRow>(&row)) {
            if (const std::optional<bool> checked = settings.*toggle->Setting) {
                form.SetCheckBox(OfProfile(toggle->FirstCheckBox, profile), *checked);
            }
        } else {
            const auto& choice = std::get<ChoiceRow>(row);
            if (const std::optional<std::int32_t> item = settings.*choice.Setting) {
                form.SetComboBox(OfProfile(choice.FirstComboBox, profile), *item);
            }
        }
    }
}

} // namespace

ShortString TNotebookDlg1::BuildProfileCommand(std::int32_t Nr)
{
    ShortString command;
    for (const ProfileRow& row : TokenTable) {
        if (const auto* toggle = std::get_if<SwitchRow>(&row)) {
            AddSwitch(command, GetCheckBox(OfProfile(toggle->FirstCheckBox, Nr)), toggle->Token, toggle->CheckedText,
                      toggle->ClearText);
        } else {
            const auto& choice = std::get<ChoiceRow>(row);
            AddText(command, ShortString(choice.Token) +
                                 IntToStr(choice.ValueFromItem(GetComboBox(OfProfile(choice.FirstComboBox, Nr)))));
        }
    }
    return command;
}

void TNotebookDlg1::SendProfile(std::int32_t Nr)
{
    // The profile may switch echo and verbose results off, so neither of the next two
    // replies can be judged; "V1E1" brings back what the reply collection relies on.
    SendCommand(BuildProfileCommand(Nr));
    NoteEcho(GetCheckBox(OfProfile(EchoOnCheckBox, Nr)));
    LogRawReply();
    SendCommand("&W" + IntToStr(Nr));
    LogRawReply();
    SendCommand("V1E1");
    LogReply();
    // Only once the modem has confirmed it: after a failure the echo stays as the profile set it.
    NoteEcho(true);
    StepProgress();
}

void TNotebookDlg1::ReadStoredProfiles()
{
    TStringList reply;
    SendCommand("&V0");
    ReadReply(reply);
    ParseStoredProfiles(reply);
    StepProgress();
}

void TNotebookDlg1::ParseStoredProfiles(TStrings& Reply)
{
    const StoredProfilesReply profiles = ParseStoredProfilesReply(Reply);
    LogLinesRead(Reply, profiles, ListBox1->Items());
    for (std::int32_t profile = 0; profile < ProfilePages; ++profile) {
        ApplySettings(*this, profiles.Pages[static_cast<std::size_t>(profile)], profile);
    }
    RaiseFailure(profiles);
}
