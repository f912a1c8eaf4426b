#pragma once

#include "platform/rtl/ShortString.h"

// Records the command line at start-up for the queries below.
void SetCommandLine(int argc, char** argv);

// The number of arguments after the program's own name.
int CommandLineParamCount();

// Argument index, counted from 1; index 0 is the full path of the program file. An index
// beyond the count gives an empty text.
ShortString CommandLineParam(int index);
