#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

// The eleven settings of a stored profile that the notebook handles, as a listing's
// settings line gives them: a check state or an item index, each empty where the line does
// not name it. An item index may lie outside its box's items, which then shows none.
// Each starts empty, so that a designated initializer names only the settings it sets.
struct ProfileSettings {
    std::optional<bool> EchoOn{};
    std::optional<bool> LongResultCodesOn{};
    std::optional<std::int32_t> ConnectionReport{};
    std::optional<std::int32_t> ExtendedResult{};
    std::optional<std::int32_t> Bundle{};
    std::optional<std::int32_t> Protocol{};
    std::optional<bool> BlockControlOn{};
    std::optional<bool> DcdAlwaysOn{};
    std::optional<bool> DtrIgnored{};
    std::optional<bool> FlowControlDisabled{};
    std::optional<bool> DsrRemainsOn{};

    friend bool operator==(const ProfileSettings&, const ProfileSettings&) = default;
};

// A check box that the modem knows as a token with one character behind it: the box is
// checked exactly when that character is CheckedText. Its number and the combo boxes' are
// profile 0's (Unit2ControlNumbers.h).
struct SwitchRow {
    std::string_view Token;
    std::optional<bool> ProfileSettings::*Setting;
    std::int32_t FirstCheckBox;
    std::string_view CheckedText;
    std::string_view ClearText;
};

// A combo box that the modem knows as a token with one digit behind it; the two mappings
// are not inverse to each other, and an item index of -1 goes out as the mapping gives it.
struct ChoiceRow {
    std::string_view Token;
    std::optional<std::int32_t> ProfileSettings::*Setting;
    std::int32_t FirstComboBox;
    std::int32_t (*ItemFromDigit)(std::int32_t);
    std::int32_t (*ValueFromItem)(std::int32_t);
};

using ProfileRow = std::variant<SwitchRow, ChoiceRow>;

// Only these two have pages.
constexpr std::int32_t ProfilePages = 2;

// In the order the profile command carries them; "%B" comes before "\P" although their
// combo boxes are numbered the other way round.
extern const std::array<ProfileRow, 11> TokenTable;
