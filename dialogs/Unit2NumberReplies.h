#pragma once

#include "dialogs/Unit2OptionValue.h"
#include "dialogs/Unit2ValueLines.h"
#include "platform/classlib/StringList.h"
#include "platform/rtl/ShortString.h"

#include <cstdint>

// The replies to the four number queries of an entry. The value is the line after the
// modem's echo of the query, which begins "AT&Z".

// The MSN number as the modem wrote it, blanks and all.
ValueLines<ShortString> ParseMsnNumberReply(const TStrings& reply);

// The option value of an MSN entry or a local number; control bytes around it are allowed.
ValueLines<EntryOptions> ParseOptionsReply(const TStrings& reply);

// The local number's digit, with blanks around it allowed but no other control byte.
ValueLines<std::int32_t> ParseLocalNumberReply(const TStrings& reply);
