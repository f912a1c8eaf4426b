#pragma once

// A date and time counted in days, the time of day being the fraction. Differences of two
// readings are what the program compares with its time limits.
using TDateTime = long double;

// The current local date and time. Successive readings never go backwards and do not jump
// when the system clock is set, so a time limit measured with them always holds.
TDateTime Now();

// The part of a day that the given time of day makes: EncodeTime(0, 0, 30, 0) is 30/86400.
TDateTime EncodeTime(unsigned hour, unsigned minute, unsigned second, unsigned millisecond);

// Whether span has passed since the reading since: a limit is reached at span or more.
bool Elapsed(TDateTime since, TDateTime span);
