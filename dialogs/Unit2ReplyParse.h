#pragma once

#include "platform/classlib/Exception.h"
#include "platform/classlib/StringList.h"

#include <cstdint>
#include <optional>

// What every reply parser tells besides the values it found: how far it went. A parser goes
// through every line of a reply, unless a value fails to convert: then it stops at that
// line, which counts as gone through, and keeps the error for the caller to raise.
struct ReplyParse {
    std::int32_t LinesRead = 0;
    std::optional<EConvertError> Failure;
};

// The communication log gets the lines the parser went through, so a reply whose value
// failed to convert is logged up to and including that line and no further.
void LogLinesRead(const TStrings& reply, const ReplyParse& parse, TStrings& log);

// Raised once what the parser found before the failing line has been applied.
void RaiseFailure(const ReplyParse& parse);
