/*
 * Copies the lines a parser went through to a log and, as a separate later step, throws the error
 * it kept.
 */
#include "dialogs/Unit2ReplyParse.h"

void LogLinesRead(const TStrings& reply, const ReplyParse& parse, TStrings& log)
{
    for (std::int32_t i = 0; i < parse.LinesRead; ++i) {
        log.Add(reply.Get(i));
    }
}

void RaiseFailure(const ReplyParse& parse)
{
    if (parse.Failure) {
        throw *parse.Failure;
    }
}
