#pragma once

#include "platform/rtl/ShortString.h"

#include <exception>
#include <string>

// What the error reports show of an exception: its message and, for the class library's
// own exceptions, the address where it was raised.
struct ExceptionText {
    std::string Message;
    const void* Address = nullptr;
};

ExceptionText DescribeException(std::exception_ptr exception);

// The address as upper-case hexadecimal digits, at least eight.
std::string AddressText(const void* address);
