/*
 * Turns a port name into a number and the number into a device path, which the environment can
 * override.
 */
#include "platform/os2/ComDeviceName.h"

#include <cstdlib>
#include <string_view>

namespace {

constexpr std::string_view Prefix = "COM";
constexpr unsigned HighestPort = 255;

bool IsDecimalWithoutLeadingZero(std::string_view digits)
{
    // At most three digits reach std::stoul, so it cannot throw; COM256 passes here and is turned
    // down by the HighestPort check.
    if (digits.empty() || digits.size() > 3 || digits.front() == '0') {
        return false;
    }
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

} // namespace

unsigned ComPortNumber(const ShortString& name)
{
    const std::string_view text = name.view();
    if (!text.starts_with(Prefix)) {
        return 0;
    }
    const std::string_view digits = text.substr(Prefix.size());
    if (!IsDecimalWithoutLeadingZero(digits)) {
        return 0;
    }
    const unsigned number = static_cast<unsigned>(std::stoul(std::string(digits)));
    return number <= HighestPort ? number : 0;
}

std::string ComDevicePath(unsigned number)
{
    const std::string variable = std::string(Prefix) + std::to_string(number);
    if (const char* path = std::getenv(variable.c_str())) {
        return path;
    }
    // COM1 gives /dev/ttyS0. The number must be at least 1, since 0 - 1 wraps around in unsigned
    // arithmetic.
    return "/dev/ttyS" + std::to_string(number - 1);
}
