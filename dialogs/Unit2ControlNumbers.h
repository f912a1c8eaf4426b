#pragma once

#include <cstdint>
#include <optional>

// Which numbered control of the notebook holds which setting. The notebook reaches these
// controls by a prefix and a number ("CheckBox" and 17), and the numbers are the stored
// form's: each row of a page is the first row's controls, numbered on by the row's number.

// The controls of one subscriber-number entry: the number, its flags and its tone.
struct EntryControls {
    // An Edit for an MSN number, a SpinEdit for a local number's one digit.
    std::int32_t Number;
    // A local number has none.
    std::optional<std::int32_t> PcCheckBox;
    std::int32_t Tel1CheckBox;
    std::int32_t Tel2CheckBox;
    std::int32_t ToneSpinEdit;
};

// Page "MSN options", entry 0 ("Master"): Edit1, CheckBox1, CheckBox9, CheckBox17, SpinEdit1;
// entries 1 to 7 follow.
constexpr EntryControls FirstMsnControls{
    .Number = 1, .PcCheckBox = 1, .Tel1CheckBox = 9, .Tel2CheckBox = 17, .ToneSpinEdit = 1};

// Page "Local numbers", entry 0: SpinEdit15, CheckBox25, CheckBox31, SpinEdit9; entries 1 to 5
// follow.
constexpr EntryControls FirstLocalNumberControls{
    .Number = 15, .PcCheckBox = std::nullopt, .Tel1CheckBox = 25, .Tel2CheckBox = 31, .ToneSpinEdit = 9};

// The controls of entry Nr, counted from 0.
constexpr EntryControls ControlsOfEntry(const EntryControls& first, std::int32_t Nr)
{
    return {.Number = first.Number + Nr,
            .PcCheckBox = first.PcCheckBox ? std::optional<std::int32_t>(*first.PcCheckBox + Nr) : std::nullopt,
            .Tel1CheckBox = first.Tel1CheckBox + Nr,
            .Tel2CheckBox = first.Tel2CheckBox + Nr,
            .ToneSpinEdit = first.ToneSpinEdit + Nr};
}

// Page "Profiles": the controls of "Profile 0"; those of "Profile 1" are the next numbers, so
// profile 0 has the odd ones and profile 1 the even ones.
constexpr std::int32_t EchoOnCheckBox = 37;
constexpr std::int32_t LongResultCodesCheckBox = 39;
constexpr std::int32_t BlockControlCheckBox = 41;
constexpr std::int32_t DcdAlwaysOnCheckBox = 43;
constexpr std::int32_t DtrIgnoredCheckBox = 45;
constexpr std::int32_t FlowControlDisabledCheckBox = 47;
constexpr std::int32_t DsrRemainsOnCheckBox = 49;
constexpr std::int32_t ConnectionReportComboBox = 1;
constexpr std::int32_t ExtendedResultComboBox = 3;
constexpr std::int32_t ProtocolComboBox = 5;
constexpr std::int32_t BundleComboBox = 7;

// The control of profile Nr (0 or 1) whose profile-0 control is given.
constexpr std::int32_t OfProfile(std::int32_t profileZeroControl, std::int32_t Nr)
{
    return profileZeroControl + Nr;
}
