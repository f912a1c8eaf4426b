/*
 * Holds the table that ties each profile token to its setting, its control and the translation
 * between the two. Reading a listing and building a profile command both walk it, so a row changed
 * here changes both directions.
 */
#include "dialogs/Unit2ProfileTokens.h"

#include "dialogs/Unit2ControlNumbers.h"

namespace {

// For boxes whose item index equals the modem's digit.
std::int32_t Same(std::int32_t value)
{
    return value;
}

} // namespace

// A listing's token goes to the first row whose token it begins with; no token here is the
// beginning of another, and a new one must keep to that. For "X", digit 4 shows item 3, which goes
// out as 4 again. The switch rows from "&C" on are checked at "0".
const std::array<ProfileRow, 11> TokenTable{{
    SwitchRow{"E", &ProfileSettings::EchoOn, EchoOnCheckBox, "1", "0"},
    SwitchRow{"V", &ProfileSettings::LongResultCodesOn, LongResultCodesCheckBox, "1", "0"},
    ChoiceRow{"W", &ProfileSettings::ConnectionReport, ConnectionReportComboBox, Same, Same},
    ChoiceRow{"X", &ProfileSettings::ExtendedResult, ExtendedResultComboBox,
              [](std::int32_t digit) { return digit - 1; }, [](std::int32_t item) { return item + 1; }},
    ChoiceRow{"%B", &ProfileSettings::Bundle, BundleComboBox,
              [](std::int32_t digit) { return digit == 3   ? 1
                                              : digit == 7 ? 2
                                                           : digit; },
              [](std::int32_t item) { return item == 1   ? 3
                                             : item == 2 ? 7
                                                         : item; }},
    ChoiceRow{"\\P", &ProfileSettings::Protocol, ProtocolComboBox,
              [](std::int32_t digit) { return digit == 7 ? 4 : digit; },
              [](std::int32_t item) { return item == 4 ? 7 : item; }},
    SwitchRow{"&B", &ProfileSettings::BlockControlOn, BlockControlCheckBox, "2", "0"},
    SwitchRow{"&C", &ProfileSettings::DcdAlwaysOn, DcdAlwaysOnCheckBox, "0", "1"},
    SwitchRow{"&D", &ProfileSettings::DtrIgnored, DtrIgnoredCheckBox, "0", "2"},
    SwitchRow{"&K", &ProfileSettings::FlowControlDisabled, FlowControlDisabledCheckBox, "0", "3"},
    SwitchRow{"&S", &ProfileSettings::DsrRemainsOn, DsrRemainsOnCheckBox, "0", "1"},
}};
