#pragma once

#include "dialogs/Unit2ValueLines.h"
#include "platform/classlib/StringList.h"
#include "platform/rtl/ShortString.h"

#include <cstdint>

// The items that the reply to product-information query Nr (0 to 6) adds to the page
// "Information": the query's caption followed by each value line, the line after the
// modem's echo "ATI", cut at a short string's 255 characters. It never fails.
ValueLines<ShortString> ParseProductInfoReply(const TStrings& reply, std::int32_t Nr);
