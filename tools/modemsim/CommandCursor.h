#pragma once

#include <optional>
#include <string_view>

namespace modemsim {

// The reading position in the commands of one command line. Every reader either consumes
// what it asked for or leaves the position where it was.
class CommandCursor {
public:
    explicit CommandCursor(std::string_view commands) : rest_(commands) {}

    bool AtEnd() const { return rest_.empty(); }

    // Consumes prefix when the commands go on with it.
    bool Take(std::string_view prefix);

    // Consumes a run of decimal digits; none there gives no value. A value too large for an
    // int is held as the largest int, which every range refuses.
    std::optional<int> Number();

    // Consumes exactly two hexadecimal digits, 0 to 9 and A to F.
    std::optional<int> HexByte();

    // Consumes everything up to the end of the line.
    std::string_view Rest();

private:
    std::string_view rest_;
};

} // namespace modemsim
