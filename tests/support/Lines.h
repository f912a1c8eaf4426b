#pragma once

#include "platform/classlib/StringList.h"

#include <cstdint>
#include <string>
#include <vector>

// Lines as the tests write them out and compare them: a reply, the log, what the modem
// received, the items of a box.
using Lines = std::vector<std::string>;

// The lines of a string list (a reply, a list box's or a memo's lines), in their order, so
// that a failure shows them all.
inline Lines LinesOf(const TStrings& strings)
{
    Lines lines;
    for (std::int32_t i = 0; i < strings.Count(); ++i) {
        lines.push_back(strings.Get(i).str());
    }
    return lines;
}

// Every line followed by CR LF, as "modem.log" holds them and the modem sends them.
inline std::string CrLfText(const Lines& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}
