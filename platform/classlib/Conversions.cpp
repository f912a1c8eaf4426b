/*
 * Converts between short strings and 32-bit integers and normalises text, working byte by byte on
 * ASCII rules. No state is kept between calls; StrToInt reports unreadable text through
 * RaiseNotAnInteger.
 */
#include "platform/classlib/Conversions.h"

#include "platform/classlib/Exception.h"

#include <cstdio>
#include <limits>

ShortString UpperCase(const ShortString& text)
{
    std::string result = text.str();
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return ShortString(result);
}

ShortString Trim(const ShortString& text)
{
    const std::string_view all = text.view();
    // Without the cast, bytes from 128 up would be negative where char is signed and count as
    // blanks.
    auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t first = 0;
    std::size_t last = all.size();
    while (first < last && isSpace(all[first])) {
        ++first;
    }
    while (last > first && isSpace(all[last - 1])) {
        --last;
    }
    return ShortString(all.substr(first, last - first));
}

ShortString IntToStr(std::int32_t value)
{
    return ShortString(std::to_string(value));
}

ShortString IntToHex(std::int32_t value, int digits)
{
    char buffer[16];
    // The cast shows a negative value as its two's complement: -1 with 4 digits gives FFFFFFFF.
    std::snprintf(buffer, sizeof buffer, "%0*X", digits < 0 ? 0 : digits, static_cast<std::uint32_t>(value));
    return ShortString(buffer);
}

namespace {

[[noreturn]] void RaiseNotAnInteger(const ShortString& text)
{
    throw EConvertError("'" + text + "' is not a valid integer value");
}

} // namespace

std::int32_t StrToInt(const ShortString& text)
{
    if (text.IsEmpty()) {
        return 0;
    }
    const std::string_view all = text.view();
    std::size_t pos = 0;
    while (pos < all.size() && all[pos] == ' ') {
        ++pos;
    }
    bool negative = false;
    if (pos < all.size() && (all[pos] == '+' || all[pos] == '-')) {
        negative = all[pos] == '-';
        ++pos;
    }
    const std::size_t digitsStart = pos;
    std::int64_t magnitude = 0;
    // One more than the largest positive value, because -2147483648 is valid; the same digits
    // without a minus are refused after the loop.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    while (pos < all.size() && all[pos] >= '0' && all[pos] <= '9') {
        magnitude = magnitude * 10 + (all[pos] - '0');
        // Tested after each digit, so the 64-bit magnitude cannot overflow, however long the text
        // is.
        if (magnitude > limit) {
            RaiseNotAnInteger(text);
        }
        ++pos;
    }
    // Catches blanks only, a lone sign and text that starts with another character.
    if (pos == digitsStart) {
        RaiseNotAnInteger(text);
    }
    while (pos < all.size() && all[pos] == ' ') {
        ++pos;
    }
    if (pos != all.size() || (!negative && magnitude == limit)) {
        RaiseNotAnInteger(text);
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}
