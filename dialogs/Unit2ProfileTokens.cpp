#include "dialogs/Unit2ProfileTokens.h"

namespace {

std::int32_t Same(std::int32_t value)
{
    return value;
}

} // namespace

const std::array<ProfileRow, 11> TokenTable{{
    SwitchRow{"E", &ProfileSettings::EchoOn, EchoCheckBox, "1", "0"},
    SwitchRow{"V", &ProfileSettings::LongResultCodesOn, 39, "1", "0"},
    ChoiceRow{"W", &ProfileSettings::ConnectionReport, 1, Same, Same},
    ChoiceRow{"X", &ProfileSettings::ExtendedResult, 3, [](std::int32_t digit) { return digit - 1; },
              [](std::int32_t item) { return item + 1; }},
    ChoiceRow{"%B", &ProfileSettings::Bundle, 7,
              [](std::int32_t digit) { return digit == 3   ? 1
                                              : digit == 7 ? 2
                                                           : digit; },
              [](std::int32_t item) { return item == 1   ? 3
                                             : item == 2 ? 7
                                                         : item; }},
    ChoiceRow{"\\P", &ProfileSettings::Protocol, 5, [](std::int32_t digit) { return digit == 7 ? 4 : digit; },
              [](std::int32_t item) { return item == 4 ? 7 : item; }},
    SwitchRow{"&B", &ProfileSettings::BlockControlOn, 41, "2", "0"},
    SwitchRow{"&C", &ProfileSettings::DcdAlwaysOn, 43, "0", "1"},
    SwitchRow{"&D", &ProfileSettings::DtrIgnored, 45, "0", "2"},
    SwitchRow{"&K", &ProfileSettings::FlowControlDisabled, 47, "0", "3"},
    SwitchRow{"&S", &ProfileSettings::DsrRemainsOn, 49, "0", "1"},
}};
