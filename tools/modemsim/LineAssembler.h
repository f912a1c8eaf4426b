#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace modemsim {

// Cuts the received bytes into command lines: a line ends at CR, and LF is ignored wherever
// it stands. The bytes after the last CR wait for the rest of their line.
class LineAssembler {
public:
    std::vector<std::string> Feed(std::string_view bytes);

private:
    std::string partial_;
};

} // namespace modemsim
