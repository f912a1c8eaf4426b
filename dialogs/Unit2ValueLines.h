#pragma once

#include "dialogs/Unit2ReplyParse.h"
#include "platform/classlib/Exception.h"
#include "platform/classlib/StringList.h"
#include "platform/rtl/ShortString.h"

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

// True when the line starts with exactly these bytes; case counts, and a line shorter than
// the prefix never matches.
bool BeginsWith(const ShortString& line, std::string_view prefix);

// The values of a number or product-information reply, one for each value line, in the
// order of the lines: every one is applied in turn, so the last counts.
template <class Value>
struct ValueLines : ReplyParse {
    std::vector<Value> Values;
};

// A line right after one that begins with the echo prefix is a value line, and convert
// turns it into its value. A conversion that fails ends the scan at its line: what the
// lines before gave is kept, nothing after it is read.
template <class Convert>
auto ScanValueLines(const TStrings& reply, std::string_view echoPrefix, Convert convert)
{
    ValueLines<std::invoke_result_t<Convert, const ShortString&>> found;
    bool valueExpected = false;
    const std::int32_t count = reply.Count();
    while (found.LinesRead < count) {
        const ShortString line = reply.Get(found.LinesRead);
        ++found.LinesRead;
        if (valueExpected) {
            try {
                found.Values.push_back(convert(line));
            } catch (const EConvertError& error) {
                found.Failure = error;
                break;
            }
        }
        // A value line that itself looks like an echo makes the next line a value too.
        valueExpected = BeginsWith(line, echoPrefix);
    }
    return found;
}

// The lines gone through into the log, each value into its control, then the failure that
// ended the scan, if one did.
template <class Value, class Apply>
void ApplyValueLines(const TStrings& reply, const ValueLines<Value>& found, TStrings& log, Apply apply)
{
    LogLinesRead(reply, found, log);
    for (const Value& value : found.Values) {
        apply(value);
    }
    RaiseFailure(found);
}
