#include "dialogs/Unit2ValueLines.h"

bool BeginsWith(const ShortString& line, std::string_view prefix)
{
    return line.view().starts_with(prefix);
}
