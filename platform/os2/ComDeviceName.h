#pragma once

#include "platform/rtl/ShortString.h"

#include <string>

// n of a name "COM" n, n from 1 to HighestPort written without leading zeros; 0 for any
// other name.
unsigned ComPortNumber(const ShortString& name);

// The device that COM n stands for: the value of the environment variable COMn when it is
// set, otherwise /dev/ttyS(n-1).
std::string ComDevicePath(unsigned number);
