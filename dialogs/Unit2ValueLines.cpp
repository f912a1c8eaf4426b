#include "dialogs/Unit2ValueLines.h"

#include <cstdint>

bool BeginsWith(const ShortString& line, std::string_view prefix)
{
    return line.view().starts_with(prefix);
}

void ScanValueLines(const TStrings& reply, TStrings& log, std::string_view echoPrefix,
                    const std::function<void(const ShortString&)>& apply)
{
    bool valueExpected = false;
    const std::int32_t count = reply.Count();
    for (std::int32_t i = 0; i < count; ++i) {
        const ShortString line = reply.Get(i);
        log.Add(line);
        if (valueExpected) {
            apply(line);
        }
        // A value line that itself looks like an echo makes the next line a value too.
        valueExpected = BeginsWith(line, echoPrefix);
    }
}
