// Which reply lines are the modem's final result, and which kind of reply each ends.

#include "dialogs/Unit2FinalResult.h"
#include "tests/support/NamedCases.h"

#include <string>

namespace {

// One line and what is expected of all three functions: the classification, and the two questions
// asked about it.
struct FinalLineCase : NamedCase {
    // The line as it comes in, before any trimming or change of case.
    std::string line;
    FinalResult result;
    // True for the worded results Ok and Error. A judged reply runs on past a numeric "0" or "4".
    bool endsJudged;
    // True for every result except None, so the numeric codes end a raw reply too.
    bool endsRaw;
};

} // namespace

class FinalLine : public testing::TestWithParam<FinalLineCase> {};

// The two end checks take the result of the classification rather than the line, so a wrong
// classification usually shows up in them as well.
TEST_P(FinalLine, IsReadAfterTrimmingAndUpperCasing)
{
    const FinalResult result = FinalResultOf(ShortString(GetParam().line));
    EXPECT_EQ(result, GetParam().result);
    EXPECT_EQ(EndsJudgedReply(result), GetParam().endsJudged);
    EXPECT_EQ(EndsRawReply(result), GetParam().endsRaw);
}

// Trimming drops blanks and control bytes at both ends, codes 1 and 31 among them, and then the
// whole line has to match: "OKAY", "OK." and "O K" are no results. Of the numeric lines just "0"
// and "4" count; "3" and "00" are None, as is the empty line.
INSTANTIATE_TEST_SUITE_P(Lines, FinalLine,
                         testing::Values(FinalLineCase{"Ok", "OK", FinalResult::Ok, true, true},
                                         FinalLineCase{"OkLowerCase", "ok", FinalResult::Ok, true, true},
                                         FinalLineCase{"OkMixedCaseWithBlanks", "  oK \t", FinalResult::Ok, true, true},
                                         FinalLineCase{"OkAmidControlBytes", "\x01OK\x1f", FinalResult::Ok, true, true},
                                         FinalLineCase{"Error", "ERROR", FinalResult::Error, true, true},
                                         FinalLineCase{"ErrorWithBlanks", " ErRoR ", FinalResult::Error, true, true},
                                         FinalLineCase{"Zero", "0", FinalResult::NumericOk, false, true},
                                         FinalLineCase{"ZeroWithBlanks", " 0 ", FinalResult::NumericOk, false, true},
                                         FinalLineCase{"Four", "4", FinalResult::NumericError, false, true},
                                         FinalLineCase{"OtherNumericCode", "3", FinalResult::None, false, false},
                                         FinalLineCase{"TwoDigits", "00", FinalResult::None, false, false},
                                         FinalLineCase{"MoreLetters", "OKAY", FinalResult::None, false, false},
                                         FinalLineCase{"BlankInside", "O K", FinalResult::None, false, false},
                                         FinalLineCase{"Punctuation", "OK.", FinalResult::None, false, false},
                                         // DEL is above 32, so trimming leaves it.
                                         FinalLineCase{"Delete", "\x7fOK", FinalResult::None, false, false},
                                         FinalLineCase{"Empty", "", FinalResult::None, false, false},
                                         FinalLineCase{"Echo", "AT&W0", FinalResult::None, false, false}),
                         ByCaseName());
