#pragma once

#include "platform/rtl/ShortString.h"

// What a reply line says as the modem's final result code, after trimming and upper-casing:
// "OK" and "ERROR" in the verbose form, "0" and "4" in the numeric one, which a modem uses
// once a profile has switched long result codes off.
enum class FinalResult { None, Ok, Error, NumericOk, NumericError };

FinalResult FinalResultOf(const ShortString& line);

// A reply that is judged ends only at a verbose result: its commands are sent with long
// result codes on, and a "0" there is a value, not a result.
bool EndsJudgedReply(FinalResult result);

// A reply taken raw follows a command that may have switched long result codes off, so it
// ends at either form.
bool EndsRawReply(FinalResult result);
