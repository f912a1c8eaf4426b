/*
 * Splits received bytes into lines, keeping an unfinished one between calls.
 */
#include "tools/modemsim/LineAssembler.h"

#include <utility>

namespace modemsim {

std::vector<std::string> LineAssembler::Feed(std::string_view bytes)
{
    std::vector<std::string> lines;
    for (char c : bytes) {
        if (c == '\r') {
            // "AT\r\nAT&V" returns "AT" and keeps "AT&V"; two CRs in a row give an empty line.
            lines.push_back(std::exchange(partial_, {}));
        } else if (c != '\n') {
            partial_ += c;
        }
    }
    return lines;
}

} // namespace modemsim
