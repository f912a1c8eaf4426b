/*
 * Stores the message and the return address of the constructor's caller.
 */
#include "platform/classlib/Exception.h"

#include <utility>

Exception::Exception(ShortString message) : message_(std::move(message)), address_(__builtin_return_address(0))
{
}
