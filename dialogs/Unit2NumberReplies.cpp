#include "dialogs/Unit2NumberReplies.h"

#include "platform/classlib/Conversions.h"

#include <string_view>

namespace {

// The modem echoes every number query, and the value is the line after the echo.
constexpr std::string_view NumberEcho = "AT&Z";

} // namespace

ValueLines<ShortString> ParseMsnNumberReply(const TStrings& reply)
{
    return ScanValueLines(reply, NumberEcho, [](const ShortString& line) { return line; });
}

ValueLines<EntryOptions> ParseOptionsReply(const TStrings& reply)
{
    return ScanValueLines(reply, NumberEcho,
                          [](const ShortString& line) { return DecodeOptions(StrToInt(Trim(line))); });
}

ValueLines<std::int32_t> ParseLocalNumberReply(const TStrings& reply)
{
    return ScanValueLines(reply, NumberEcho, [](const ShortString& line) { return StrToInt(line); });
}
