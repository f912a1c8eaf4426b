#pragma once

#include "platform/rtl/ShortString.h"

#include <cstdint>

// The class library's conversion routines, with its exact rules: they decide what a reply
// from the modem reads as, so the program depends on every detail.

// The letters a to z turned into A to Z; every other byte stays as it is.
ShortString UpperCase(const ShortString& text);

// A copy without the bytes of value 32 or less at either end.
ShortString Trim(const ShortString& text);

// Signed decimal, no leading zeros, no blanks.
ShortString IntToStr(std::int32_t value);

// Upper-case hexadecimal, padded with "0" to at least digits characters.
ShortString IntToHex(std::int32_t value, int digits);

// A signed decimal integer, blanks (and only blanks) allowed around it. An empty text
// gives 0; anything else, a text of blanks only and a value beyond 32 bits included,
// raises EConvertError.
std::int32_t StrToInt(const ShortString& text);
