#include "dialogs/Unit2ProfilesReply.h"

#include "dialogs/Unit2ValueLines.h"
#include "platform/classlib/Conversions.h"

#include <string_view>

namespace {

constexpr std::string_view ProfileHeader = "STORED PROFILE";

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
void ReadToken(const ShortString& working, ProfileSettings& settings)
{
    for (const ProfileRow& row : TokenTable) {
        if (const auto* toggle = std::get_if<SwitchRow>(&row)) {
            if (BeginsWith(working, toggle->Token)) {
                settings.*toggle->Setting = CharAfter(working, toggle->Token) == toggle->CheckedText[0];
                return;
            }
        } else if (const auto& choice = std::get<ChoiceRow>(row); BeginsWith(working, choice.Token)) {
            settings.*choice.Setting = choice.ItemFromDigit(DigitAfter(working, choice.Token));
            return;
        }
    }
}

void ReadSettingsLine(const ShortString& line, ProfileSettings& settings)
{
    for (ShortString working = Trim(line); !working.IsEmpty(); DropFirstToken(working)) {
        ReadToken(working, settings);
    }
}

} // namespace

StoredProfilesReply ParseStoredProfilesReply(const TStrings& reply)
{
    StoredProfilesReply found;
    bool header = false;
    std::int32_t profile = 0;
    const std::int32_t count = reply.Count();
    while (found.LinesRead < count) {
        const ShortString line = reply.Get(found.LinesRead);
        ++found.LinesRead;
        if (header) {
            // A settings line after a third header would reach the controls of other
            // settings, the country box, or none at all; it is only logged.
            if (profile < ProfilePages) {
                try {
                    ReadSettingsLine(line, found.Pages[static_cast<std::size_t>(profile)]);
                } catch (const EConvertError& error) {
                    found.Failure = error;
                    break;
                }
            }
            ++profile;
            // A settings line is never a header, whatever it begins with.
            header = false;
        } else {
            header = BeginsWith(line, ProfileHeader);
        }
    }
    return found;
}
