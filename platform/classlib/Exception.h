#pragma once

#include "platform/rtl/ShortString.h"

#include <exception>

// The class library's exception: a message text and the address of the code that raised
// it, which the class library's error reports show.
class Exception : public std::exception {
public:
    // Not inlined, so that the return address taken inside is the raiser's.
    [[gnu::noinline]] explicit Exception(ShortString message);

    const ShortString& Message() const { return message_; }
    const void* Address() const { return address_; }
    const char* what() const noexcept override { return message_.str().c_str(); }

private:
    ShortString message_;
    const void* address_;
};

// A text that is not what a conversion routine can read.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
