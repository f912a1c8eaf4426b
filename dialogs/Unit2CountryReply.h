#pragma once

#include "platform/classlib/StringList.h"

#include <cstdint>
#include <optional>

// The item of ComboBox9 that the reply to "+GCI?" selects: every line that begins "+GCI: "
// is applied in turn, so the last one decides, and one whose code no country has clears
// the selection (-1). A reply without such a line gives none and leaves the selection as it
// is. It never fails.
std::optional<std::int32_t> ParseCountryReply(const TStrings& reply);
