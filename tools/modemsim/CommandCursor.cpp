/*
 * Reads commands from the front by shortening a view of them. The text is never copied, so it must
 * outlive both the cursor and the view that Rest returns.
 */
#include "tools/modemsim/CommandCursor.h"

#include <climits>

namespace modemsim {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::optional<int> HexDigitValue(char c)
{
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

} // namespace

bool CommandCursor::Take(std::string_view prefix)
{
    if (!rest_.starts_with(prefix)) {
        return false;
    }
    rest_.remove_prefix(prefix.size());
    return true;
}

std::optional<int> CommandCursor::Number()
{
    if (rest_.empty() || !IsDigit(rest_.front())) {
        return std::nullopt;
    }
    long long value = 0;
    while (!rest_.empty() && IsDigit(rest_.front())) {
        value = value * 10 + (rest_.front() - '0');
        // Clamping after each digit keeps the next multiplication within long long while the rest
        // of the run is still consumed: 99999999999 reads as 2147483647.
        if (value > INT_MAX) {
            value = INT_MAX;
        }
        rest_.remove_prefix(1);
    }
    return static_cast<int>(value);
}

std::optional<int> CommandCursor::HexByte()
{
    if (rest_.size() < 2) {
        return std::nullopt;
    }
    std::optional<int> high = HexDigitValue(rest_[0]);
    std::optional<int> low = HexDigitValue(rest_[1]);
    // Both digits are checked before either is consumed, so "4G" stays unread; lower-case digits
    // are refused as well.
    if (!high || !low) {
        return std::nullopt;
    }
    rest_.remove_prefix(2);
    return *high * 16 + *low;
}

std::string_view CommandCursor::Rest()
{
    std::string_view rest = rest_;
    rest_ = {};
    return rest;
}

} // namespace modemsim
