/*
 * Classifies a reply line by comparing its normalised text as a whole, and decides from the class
 * whether the line ends a reply.
 */
#include "dialogs/Unit2FinalResult.h"

#include "platform/classlib/Conversions.h"

FinalResult FinalResultOf(const ShortString& line)
{
    // The whole line has to match: " ok " becomes "OK" and gives Ok, while "OK 1" gives None.
    const ShortString code = Trim(UpperCase(line));
    if (code == "OK") {
        return FinalResult::Ok;
    }
    if (code == "ERROR") {
        return FinalResult::Error;
    }
    if (code == "0") {
        return FinalResult::NumericOk;
    }
    if (code == "4") {
        return FinalResult::NumericError;
    }
    return FinalResult::None;
}

bool EndsJudgedReply(FinalResult result)
{
    return result == FinalResult::Ok || result == FinalResult::Error;
}

bool EndsRawReply(FinalResult result)
{
    return result != FinalResult::None;
}
