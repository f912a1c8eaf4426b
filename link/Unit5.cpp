/*
 * Holds the reply time-out, which stays zero until Unit5Init runs.
 */
#include "link/Unit5.h"

TDateTime ReplyTimeout = 0;

void Unit5Init()
{
    ReplyTimeout = EncodeTime(0, 0, 30, 0);
}
