#pragma once

#include "platform/classlib/Exception.h"

#include <string>

// The message of the class library's exception that the call raises; empty when it raises
// none.
template <typename Call>
std::string Raised(Call call)
{
    try {
        call();
    } catch (const Exception& raised) {
        return raised.Message().str();
    }
    return {};
}
