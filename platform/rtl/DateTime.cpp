#include "platform/rtl/DateTime.h"

#include <chrono>
#include <ctime>

namespace {

constexpr long double SecondsPerDay = 86400.0L;
// Day 0 of the date-time values is 30 December 1899, 25569 days before 1 January 1970.
constexpr long double UnixEpochDay = 25569.0L;

// The local date and time at the first reading; later readings add the steady clock's
// progress to it.
long double LocalSecondsSinceUnixEpoch()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<long double>(now) + static_cast<long double>(local.tm_gmtoff);
}

} // namespace

TDateTime Now()
{
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point steadyStart = Clock::now();
    static const long double localStart = LocalSecondsSinceUnixEpoch();
    const std::chrono::duration<long double> elapsed = Clock::now() - steadyStart;
    return UnixEpochDay + (localStart + elapsed.count()) / SecondsPerDay;
}

TDateTime EncodeTime(unsigned hour, unsigned minute, unsigned second, unsigned millisecond)
{
    const long double seconds = hour * 3600.0L + minute * 60.0L + second + millisecond / 1000.0L;
    return seconds / SecondsPerDay;
}

bool Elapsed(TDateTime since, TDateTime span)
{
    return Now() - since >= span;
}
