#pragma once

#include <string>

namespace modemsim {

// Makes link a symbolic link to target. An old symbolic link there is replaced; anything
// else there is left alone and the call fails. Throws std::system_error.
void PlaceLink(const std::string& link, const std::string& target);

// Removes link when it still points to target, so that a link someone else has put there
// meanwhile survives.
void RemoveLink(const std::string& link, const std::string& target);

} // namespace modemsim
