#pragma once

#include "platform/rtl/ShortString.h"

#include <string>

// The one line on standard error for an open that failed. The program only says that the
// port could not be opened; this line tells the user what to fix.
void ReportBadPortName(const ShortString& name);
void ReportOpenFailure(const ShortString& name, const std::string& path, int error);
