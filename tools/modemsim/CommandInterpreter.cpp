/*
 * Runs the commands of one line against the modem's state. Execute loops over a single cursor, and
 * ExecuteOne tries the fixed command table first and the profile tokens last. The chosen handler
 * reads its own number, query or value from that same cursor, so it must leave the cursor at the
 * start of the next command. Answers gather in one list passed to every handler, and those given
 * before a refusal stay in the outcome.
 */
#include "tools/modemsim/CommandInterpreter.h"

#include "tools/modemsim/CommandCursor.h"
#include "tools/modemsim/Countries.h"
#include "tools/modemsim/Listing.h"
#include "tools/modemsim/ProfileTokens.h"

#include <array>
#include <cstdio>
#include <optional>

namespace modemsim {

namespace {

using Information = std::vector<std::string>;

// An option value is one byte of flags in the modem's number memories.
constexpr int HighestOptionValue = 255;
constexpr int HighestLocalDigit = 9;

bool InRange(std::optional<int> value, int highest)
{
    // No lower bound is needed: the cursor's Number reads digits only, so it is never negative. A
    // missing number counts as out of range.
    return value && *value <= highest;
}

std::string TwoHexDigits(int value)
{
    // Room for two digits and the terminating zero; 10 gives "0A".
    char text[3];
    std::snprintf(text, sizeof text, "%02X", value);
    return text;
}

bool AssignNumber(CommandCursor& cursor, int highest, int& target)
{
    std::optional<int> value = cursor.Number();
    if (!InRange(value, highest)) {
        return false;
    }
    // Written only after the check, so a refused value leaves the old setting in place.
    target = *value;
    return true;
}

// "?" answers the value on a line of its own; "=" sets it.
template <typename Show, typename Assign>
bool QueryOrAssign(CommandCursor& cursor, Information& information, Show show, Assign assign)
{
    if (cursor.Take("?")) {
        information.push_back(show());
        return true;
    }
    // A command followed by neither sign is refused, as is one whose value assign turns down.
    return cursor.Take("=") && assign();
}

// The entry whose number follows in the command, or none when there is no such entry.
template <typename Entries>
typename Entries::value_type* Entry(CommandCursor& cursor, Entries& entries)
{
    std::optional<int> number = cursor.Number();
    // Entries count from 0: with two of them, 0 and 1 are found and 2 gives null. The callers turn
    // null into a refusal.
    if (!number || static_cast<std::size_t>(*number) >= entries.size()) {
        return nullptr;
    }
    return &entries[static_cast<std::size_t>(*number)];
}

bool OptionValue(CommandCursor& cursor, Information& information, int& options)
{
    return QueryOrAssign(
        cursor, information, [&] { return std::to_string(options); },
        [&] { return AssignNumber(cursor, HighestOptionValue, options); });
}

bool MsnNumber(CommandCursor& cursor, State& state, Information& information)
{
    MsnEntry* entry = Entry(cursor, state.msn);
    // The number runs to the end of the line, so it may hold any character.
    return entry && QueryOrAssign(
                        cursor, information, [&] { return entry->number; },
                        [&] {
                            // Rest empties the cursor, so "&Z*0=123&V0" stores "123&V0" and no
                            // listing follows. Nothing after the sign stores an empty number.
                            entry->number = std::string(cursor.Rest());
                            return true;
                        });
}

bool MsnOptions(CommandCursor& cursor, State& state, Information& information)
{
    MsnEntry* entry = Entry(cursor, state.msn);
    return entry && OptionValue(cursor, information, entry->options);
}

bool LocalDigit(CommandCursor& cursor, State& state, Information& information)
{
    LocalNumber* entry = Entry(cursor, state.localNumbers);
    return entry && QueryOrAssign(
                        cursor, information, [&] { return std::to_string(entry->digit); },
                        [&] { return AssignNumber(cursor, HighestLocalDigit, entry->digit); });
}

bool LocalOptions(CommandCursor& cursor, State& state, Information& information)
{
    LocalNumber* entry = Entry(cursor, state.localNumbers);
    return entry && OptionValue(cursor, information, entry->options);
}

bool Country(CommandCursor& cursor, State& state, Information& information)
{
    return QueryOrAssign(
        cursor, information, [&] { return "+GCI: " + TwoHexDigits(state.country); },
        [&] {
            std::optional<int> code = cursor.HexByte();
            // The code is checked before the state changes, so an unknown country keeps the
            // previous one. Two hex digits give at most 255, so the cast loses nothing.
            if (!code || !IsKnownCountry(static_cast<std::uint8_t>(*code))) {
                return false;
            }
            state.country = static_cast<std::uint8_t>(*code);
            return true;
        });
}

bool ProductInfo(CommandCursor& cursor, State& state, Information& information)
{
    std::string* line = Entry(cursor, state.productInfo);
    if (!line) {
        return false;
    }
    information.push_back(*line);
    return true;
}

bool FactorySettings(CommandCursor& cursor, State& state, Information&)
{
    // An absent number compares unequal to 0, so a bare "&F" is refused just like "&F1".
    if (cursor.Number() != 0) {
        return false;
    }
    // Only the active profile returns to its defaults; the stored profiles, the number entries and
    // the country stay as they are.
    state.active = Profile{};
    return true;
}

bool StoreProfile(CommandCursor& cursor, State& state, Information&)
{
    // The number picks the stored profile to overwrite: "&W1" writes to the second one, if there
    // is one.
    Profile* stored = Entry(cursor, state.stored);
    if (!stored) {
        return false;
    }
    *stored = state.active;
    return true;
}

bool ListProfiles(CommandCursor& cursor, State& state, Information& information)
{
    if (cursor.Number() != 0) {
        return false;
    }
    for (std::string& line : Listing(state)) {
        // Listing returns a fresh list, so its lines can be moved out without touching the state.
        information.push_back(std::move(line));
    }
    return true;
}

struct Command {
    std::string_view prefix;
    bool (*handler)(CommandCursor&, State&, Information&);
};

// A longer prefix stands before the shorter one it begins with.
constexpr std::array<Command, 9> Commands{{
    {"&Z*P", MsnOptions},
    {"&Z*", MsnNumber},
    {"&Z#P", LocalOptions},
    {"&Z#", LocalDigit},
    {"&F", FactorySettings},
    {"&W", StoreProfile},
    {"&V", ListProfiles},
    {"+GCI", Country},
    {"I", ProductInfo},
}};

bool ProfileSetting(CommandCursor& cursor, State& state)
{
    for (const ProfileToken& token : ProfileTokens()) {
        // Tokens that are not settable are skipped here, although the listing still shows them.
        // The first match decides, so a token that begins with another settable one must stand
        // before it in the table.
        if (token.settable && cursor.Take(token.token)) {
            return AssignNumber(cursor, token.highest, state.active.*token.setting);
        }
    }
    return false;
}

bool ExecuteOne(CommandCursor& cursor, State& state, Information& information)
{
    for (const Command& command : Commands) {
        if (cursor.Take(command.prefix)) {
            // The handler's verdict is final: once a prefix has matched, a refusal does not go on
            // to shorter prefixes or profile tokens.
            return command.handler(cursor, state, information);
        }
    }
    return ProfileSetting(cursor, state);
}

} // namespace

Outcome Execute(std::string_view commands, State& state)
{
    Outcome outcome;
    CommandCursor cursor(commands);
    // Every accepted command consumes at least one character, so the loop ends. An empty line is
    // accepted with no information.
    while (!cursor.AtEnd()) {
        if (!ExecuteOne(cursor, state, outcome.information)) {
            outcome.accepted = false;
            break;
        }
    }
    return outcome;
}

} // namespace modemsim
