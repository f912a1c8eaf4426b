/*
 * Turns the modem's profiles into the text lines of a listing. Listing puts a heading before each
 * profile and leaves the settings to SettingsLine, which joins the profile tokens and then the S
 * registers into one line.
 */
#include "tools/modemsim/Listing.h"

#include "tools/modemsim/ProfileTokens.h"

#include <cstdio>

namespace modemsim {

namespace {

std::string SRegister(std::size_t number, int value)
{
    char text[16];
    // Zero padding keeps the columns even: register 7 with value 60 gives "S07:060".
    std::snprintf(text, sizeof text, "S%02zu:%03d", number, value);
    return text;
}

} // namespace

std::string SettingsLine(const Profile& profile)
{
    std::string line;
    auto append = [&line](const std::string& token) {
        if (!line.empty()) {
            line += ' ';
        }
        line += token;
    };
    for (const ProfileToken& token : ProfileTokens()) {
        // The token holds a pointer to a member, so one table reads the same setting from
        // whichever profile is passed.
        append(std::string(token.token) + std::to_string(profile.*token.setting));
    }
    for (std::size_t number = 0; number < profile.sRegisters.size(); ++number) {
        append(SRegister(number, profile.sRegisters[number]));
    }
    return line;
}

std::vector<std::string> Listing(const State& state)
{
    std::vector<std::string> lines{"ACTIVE PROFILE:", SettingsLine(state.active)};
    for (std::size_t number = 0; number < state.stored.size(); ++number) {
        // The empty line separates each stored profile from the one above it.
        lines.push_back("");
        lines.push_back("STORED PROFILE " + std::to_string(number) + ":");
        lines.push_back(SettingsLine(state.stored[number]));
    }
    return lines;
}

} // namespace modemsim
