// The modem's two stored profiles: one compound command per profile to write them, the
// "&V0" listing to read them, and the token table that both directions go by.

#include "dialogs/Unit2.h"
#include "dialogs/Unit2ValueLines.h"
#include "platform/classlib/Conversions.h"

#include <array>
#include <string_view>
#include <variant>

namespace {

// A check box that the modem knows as a token with one character behind it: the box is
// checked exactly when that character is CheckedText.
struct SwitchRow {
    std::string_view Token;
    std::int32_t FirstCheckBox;
    std::string_view CheckedText;
    std::string_view ClearText;
};

// A combo box that the modem knows as a token with one digit behind it; the two mappings
// are not inverse to each other, and an item index of -1 goes out as the mapping gives it.
struct ChoiceRow {
    std::string_view Token;
    std::int32_t FirstComboBox;
    std::int32_t (*ItemFromDigit)(std::int32_t);
    std::int32_t (*ValueFromItem)(std::int32_t);
};

using ProfileRow = std::variant<SwitchRow, ChoiceRow>;

// "Echo on" of profile 0; profile 1's is the next number.
constexpr std::int32_t EchoCheckBox = 37;

std::int32_t Same(std::int32_t value)
{
    return value;
}

// In the order the profile command carries them; "%B" comes before "\P" although their
// combo boxes are numbered the other way round.
const std::array<ProfileRow, 11> TokenTable{{
    SwitchRow{"E", EchoCheckBox, "1", "0"},
    SwitchRow{"V", 39, "1", "0"},
    ChoiceRow{"W", 1, Same, Same},
    ChoiceRow{"X", 3, [](std::int32_t digit) { return digit - 1; }, [](std::int32_t item) { return item + 1; }},
    ChoiceRow{"%B", 7,
              [](std::int32_t digit) { return digit == 3 ? 1 : digit == 7 ? 2 : digit; },
              [](std::int32_t item) { return item == 1 ? 3 : item == 2 ? 7 : item; }},
    ChoiceRow{"\\P", 5, [](std::int32_t digit) { return digit == 7 ? 4 : digit; },
              [](std::int32_t item) { return item == 4 ? 7 : item; }},
    SwitchRow{"&B", 41, "2", "0"},
    SwitchRow{"&C", 43, "0", "1"},
    SwitchRow{"&D", 45, "0", "2"},
    SwitchRow{"&K", 47, "0", "3"},
    SwitchRow{"&S", 49, "0", "1"},
}};

// Only these two have pages; a later header must not reach the controls that a larger
// profile number would give (other settings, the country box, or nothing at all).
constexpr std::int32_t ProfilePages = 2;

constexpr std::string_view ProfileHeader = "STORED PROFILE";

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

// The character right behind the token. A token that ends the line has none; it reads as
// NUL, which is no digit (the choice rows fail like on any other non-digit) and matches
// no checked character (the switch rows clear their box).
char CharAfter(const ShortString& working, std::string_view token)
{
    return working.Length() > token.size() ? working[token.size()] : '\0';
}

std::int32_t DigitAfter(const ShortString& working, std::string_view token)
{
    const char digit = CharAfter(working, token);
    return StrToInt(ShortString(std::string_view(&digit, 1)));
}

// Tokens are separated by blanks only; a tab stays inside the token it follows.
void DropFirstToken(ShortString& working)
{
    const std::size_t blank = working.view().find(' ');
    working = blank == std::string_view::npos ? ShortString() : Trim(ShortString(working.view().substr(blank)));
}

// A token the table does not name, lower-case ones included, changes nothing.
void ApplyToken(TNotebookDlg1& form, const ShortString& working, std::int32_t profile)
{
    for (const ProfileRow& row : TokenTable) {
        if (const auto* toggle = std::get_if<SwitchRow>(&row)) {
            if (BeginsWith(working, toggle->Token)) {
                form.SetCheckBox(toggle->FirstCheckBox + profile,
                                 CharAfter(working, toggle->Token) == toggle->CheckedText[0]);
                return;
            }
        } else if (const auto& choice = std::get<ChoiceRow>(row); BeginsWith(working, choice.Token)) {
            form.SetComboBox(choice.FirstComboBox + profile, choice.ItemFromDigit(DigitAfter(working, choice.Token)));
            return;
        }
    }
}

} // namespace

ShortString TNotebookDlg1::BuildProfileCommand(std::int32_t Nr)
{
    ShortString command;
    for (const ProfileRow& row : TokenTable) {
        if (const auto* toggle = std::get_if<SwitchRow>(&row)) {
            AddSwitch(command, GetCheckBox(toggle->FirstCheckBox + Nr), toggle->Token, toggle->CheckedText,
                      toggle->ClearText);
        } else {
            const auto& choice = std::get<ChoiceRow>(row);
            AddText(command, ShortString(choice.Token) + IntToStr(choice.ValueFromItem(GetComboBox(choice.FirstComboBox + Nr))));
        }
    }
    return command;
}

void TNotebookDlg1::SendProfile(std::int32_t Nr)
{
    // The profile may switch echo and verbose results off, so neither of the next two
    // replies can be judged; "V1E1" brings back what the reply collection relies on.
    SendCommand(BuildProfileCommand(Nr));
    NoteEcho(GetCheckBox(EchoCheckBox + Nr));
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
    bool header = false;
    std::int32_t profile = 0;
    const std::int32_t count = Reply.Count();
    for (std::int32_t i = 0; i < count; ++i) {
        const ShortString line = Reply.Get(i);
        ListBox1->Items().Add(line);
        if (header) {
            if (profile < ProfilePages) {
                for (ShortString working = Trim(line); !working.IsEmpty(); DropFirstToken(working)) {
                    ApplyToken(*this, working, profile);
                }
            }
            ++profile;
            // A settings line is never a header, whatever it begins with.
            header = false;
        } else {
            header = BeginsWith(line, ProfileHeader);
        }
    }
}
