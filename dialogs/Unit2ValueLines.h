#pragma once

#include "platform/classlib/StringList.h"
#include "platform/rtl/ShortString.h"

#include <functional>
#include <string_view>

// True when the line starts with exactly these bytes; case counts, and a line shorter than
// the prefix never matches.
bool BeginsWith(const ShortString& line, std::string_view prefix);

// Goes through a reply the way the number and product-information parsers read it. Every
// line is added to the log before anything else is done with it, so a value that fails to
// convert leaves the log ending at the bad line. A line right after one that begins with
// the echo prefix is a value line and goes to apply; the last of several counts.
void ScanValueLines(const TStrings& reply, TStrings& log, std::string_view echoPrefix,
                    const std::function<void(const ShortString&)>& apply);
