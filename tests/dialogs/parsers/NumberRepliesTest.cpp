// The replies to the number queries: which lines are values, and what each value reads as.

#include "dialogs/Unit2NumberReplies.h"
#include "tests/dialogs/parsers/ReplyCases.h"
#include "tests/support/NamedCases.h"

#include <ostream>
#include <string>

// GoogleTest finds this by argument-dependent lookup when it prints a failed comparison. Moved
// into an unnamed namespace it would no longer be found, and the options would be printed as raw
// bytes.
void PrintTo(const EntryOptions& options, std::ostream* out)
{
    *out << "{Pc " << options.Pc << ", Tel1 " << options.Tel1 << ", Tel2 " << options.Tel2 << ", Tone " << options.Tone
         << "}";
}

using MsnNumberCase = ValueCase<ShortString>;

// A number is kept as text, so no line can fail to convert and each case here expects AllRead.
class MsnNumberReply : public testing::TestWithParam<MsnNumberCase> {};

// An echo is a line that begins with "AT&Z" in upper case, whatever follows; the line right after
// it is the value.
TEST_P(MsnNumberReply, TakesEveryLineAfterAnUpperCaseEchoUnchanged)
{
    ExpectFound(ParseMsnNumberReply(ReplyOf(GetParam().reply)), GetParam());
}

// The line behind an echo is taken without looking at it, so "OK" or an empty line can become a
// value, while an echo at the very end yields none. A value may serve as an echo in its turn: in
// "AT&Z*2?", "AT&Z9", "333" the second line is a value because of the first, and the third because
// of the second.
INSTANTIATE_TEST_SUITE_P(
    Lines, MsnNumberReply,
    testing::Values(
        MsnNumberCase{"EchoValueOk", {"AT&Z*2?", "5551234", "", "OK"}, {"5551234"}, AllRead},
        MsnNumberCase{"BlanksKept", {"AT&Z*2?", " 555 12 ", "", "OK"}, {" 555 12 "}, AllRead},
        MsnNumberCase{"ControlBytesKept", {"AT&Z*2?", "\t555\x01", "OK"}, {"\t555\x01"}, AllRead},
        MsnNumberCase{"LettersAreText", {"AT&Z*2?", "abc#*", "OK"}, {"abc#*"}, AllRead},
        MsnNumberCase{"EmptyLine", {"AT&Z*2?", "", "OK"}, {""}, AllRead},
        MsnNumberCase{"EchoThenOk", {"AT&Z*2?", "OK"}, {"OK"}, AllRead},
        MsnNumberCase{"LowerCaseEcho", {"at&z*2?", "555", "OK"}, {}, AllRead},
        MsnNumberCase{"BlankBeforeTheEcho", {" AT&Z*2?", "555", "OK"}, {}, AllRead},
        MsnNumberCase{"LineShorterThanThePrefix", {"AT&", "555", "OK"}, {}, AllRead},
        MsnNumberCase{"NoEcho", {"555", "OK"}, {}, AllRead},
        MsnNumberCase{"EchoAsTheLastLine", {"555", "AT&Z*2?"}, {}, AllRead}, MsnNumberCase{"NoLines", {}, {}, AllRead},
        MsnNumberCase{"AnyLineBeginningWithThePrefix", {"AT&Zjunk", "555", "OK"}, {"555"}, AllRead},
        MsnNumberCase{"TwoValueLinesInOrder", {"AT&Z*2?", "111", "AT&Z*2?", "222", "OK"}, {"111", "222"}, AllRead},
        MsnNumberCase{"ValueLookingLikeEcho", {"AT&Z*2?", "AT&Z9", "333", "OK"}, {"AT&Z9", "333"}, AllRead}),
    ByCaseName());

using OptionsCase = ValueCase<EntryOptions>;

// The line is trimmed of blanks and control bytes before it is converted, and an empty rest reads
// as 0. That is why "\t161\x01" gives 161 and a line of control bytes alone gives no flags and
// tone 1.
class OptionsReply : public testing::TestWithParam<OptionsCase> {};

// Bit 7 is Pc, bit 6 Tel1, bit 5 Tel2, and the low two bits plus one are the tone. So 226, binary
// 11100010, sets all three flags with tone 3, and 161, binary 10100001, gives Pc and Tel2 with
// tone 2. Bits 2 to 4 and those above 7 have no effect; negative numbers are read by their two's
// complement bits.
TEST_P(OptionsReply, TakesEachFlagFromItsBitAndTheToneFromTheLowBits)
{
    ExpectFound(ParseOptionsReply(ReplyOf(GetParam().reply)), GetParam());
}

// The flags in the order PC, TEL1, TEL2, then the tone.
INSTANTIATE_TEST_SUITE_P(
    Values, OptionsReply,
    testing::Values(OptionsCase{"AllFlagsTone3", {"AT&Z*P2?", "226", "", "OK"}, {{true, true, true, 3}}, AllRead},
                    OptionsCase{"PcTel2Tone2", {"AT&Z*P2?", "161", "", "OK"}, {{true, false, true, 2}}, AllRead},
                    OptionsCase{"Tel1Tone3", {"AT&Z#P4?", "66", "", "OK"}, {{false, true, false, 3}}, AllRead},
                    OptionsCase{"Tel2Tone2", {"AT&Z#P1?", "33", "", "OK"}, {{false, false, true, 2}}, AllRead},
                    OptionsCase{"Zero", {"AT&Z*P2?", "0", "OK"}, {{false, false, false, 1}}, AllRead},
                    OptionsCase{"OnlyBits2To4", {"AT&Z*P2?", "28", "OK"}, {{false, false, false, 1}}, AllRead},
                    OptionsCase{"Tone4", {"AT&Z*P2?", "3", "OK"}, {{false, false, false, 4}}, AllRead},
                    OptionsCase{"AllBitsTone4", {"AT&Z*P2?", "255", "OK"}, {{true, true, true, 4}}, AllRead},
                    OptionsCase{"MinusOneIsEveryBit", {"AT&Z*P2?", "-1", "OK"}, {{true, true, true, 4}}, AllRead},
                    // 0xFFFFFFA2
                    OptionsCase{"NegativeBitByBit", {"AT&Z*P2?", "-94", "OK"}, {{true, false, true, 3}}, AllRead},
                    // 0x541
                    OptionsCase{"BitsAbove7Ignored", {"AT&Z*P2?", "1345", "OK"}, {{false, true, false, 2}}, AllRead},
                    OptionsCase{"BlanksAround", {"AT&Z*P2?", "  161  ", "OK"}, {{true, false, true, 2}}, AllRead},
                    OptionsCase{
                        "ControlBytesAround", {"AT&Z*P2?", "\t161\x01", "OK"}, {{true, false, true, 2}}, AllRead},
                    OptionsCase{"Empty", {"AT&Z*P2?", "", "OK"}, {{false, false, false, 1}}, AllRead},
                    OptionsCase{"ControlBytesOnly", {"AT&Z*P2?", "\t \x01", "OK"}, {{false, false, false, 1}}, AllRead},
                    OptionsCase{"LowerCaseEcho", {"at&z*p2?", "161", "OK"}, {}, AllRead},
                    OptionsCase{"NoEchoLeavesABadLineUnread", {"16a", "OK"}, {}, AllRead},
                    OptionsCase{"TwoValueLinesInOrder",
                                {"AT&Z*P2?", "226", "AT&Z*P2?", "0", "OK"},
                                {{true, true, true, 3}, {false, false, false, 1}},
                                AllRead}),
    ByCaseName());

// A value that does not convert ends the reply at its line; the values before it stay.
INSTANTIATE_TEST_SUITE_P(Failures, OptionsReply,
                         testing::Values(OptionsCase{"Letters", {"AT&Z*P2?", "16a", "", "OK"}, {}, 1},
                                         OptionsCase{"LetterAlone", {"AT&Z#P2?", "x", "", "OK"}, {}, 1},
                                         OptionsCase{"BlankInside", {"AT&Z*P2?", "1 6", "OK"}, {}, 1},
                                         OptionsCase{"SignAlone", {"AT&Z*P2?", "-", "OK"}, {}, 1},
                                         OptionsCase{"EchoThenOk", {"AT&Z*P2?", "OK"}, {}, 1},
                                         OptionsCase{"AfterAGoodValue",
                                                     {"AT&Z*P2?", "33", "AT&Z*P2?", "x", "", "OK"},
                                                     {{false, false, true, 2}},
                                                     3}),
                         ByCaseName());

using LocalNumberCase = ValueCase<std::int32_t>;

// The expected values are the numbers as sent. No range is applied in parsing: 12 and -1 come
// through unchanged, so a caller that uses the number as an index has to check it.
class LocalNumberReply : public testing::TestWithParam<LocalNumberCase> {};

// Without trimming, the conversion itself decides what is allowed around the digits. Blanks on
// either side pass, so " 9 " is 9, but a tab or a control byte makes the line fail.
TEST_P(LocalNumberReply, ConvertsTheValueLineUntrimmed)
{
    // A failure is reported by line index here too: a bad line straight after the first echo gives
    // 1, and a value found earlier is kept.
    ExpectFound(ParseLocalNumberReply(ReplyOf(GetParam().reply)), GetParam());
}

// An empty line reads as 0, yet a line of blanks alone is a failure. Trimming the line first would
// make the two alike and turn that failure into a 0.
INSTANTIATE_TEST_SUITE_P(
    Values, LocalNumberReply,
    testing::Values(LocalNumberCase{"Digit", {"AT&Z#2?", "7", "", "OK"}, {7}, AllRead},
                    LocalNumberCase{"Zero", {"AT&Z#2?", "0", "", "OK"}, {0}, AllRead},
                    LocalNumberCase{"BlanksAround", {"AT&Z#2?", " 9 ", "", "OK"}, {9}, AllRead},
                    LocalNumberCase{"Empty", {"AT&Z#2?", "", "OK"}, {0}, AllRead},
                    LocalNumberCase{"TwelveAsItStands", {"AT&Z#2?", "12", "OK"}, {12}, AllRead},
                    LocalNumberCase{"MinusOneAsItStands", {"AT&Z#2?", "-1", "OK"}, {-1}, AllRead},
                    LocalNumberCase{"LowerCaseEcho", {"at&z#2?", "7", "OK"}, {}, AllRead},
                    LocalNumberCase{"NoEcho", {"7", "OK"}, {}, AllRead},
                    LocalNumberCase{"TwoValueLinesInOrder", {"AT&Z#2?", "3", "AT&Z#2?", "4", "OK"}, {3, 4}, AllRead}),
    ByCaseName());

// What an option line may carry around its number, a local-number line may not.
INSTANTIATE_TEST_SUITE_P(Failures, LocalNumberReply,
                         testing::Values(LocalNumberCase{"TabBefore", {"AT&Z#2?", "\t7", "", "OK"}, {}, 1},
                                         LocalNumberCase{"ControlByteAfter", {"AT&Z#2?", "7\x01", "", "OK"}, {}, 1},
                                         LocalNumberCase{"BlanksOnly", {"AT&Z#2?", "   ", "", "OK"}, {}, 1},
                                         LocalNumberCase{"Letters", {"AT&Z#2?", "7b", "", "OK"}, {}, 1},
                                         LocalNumberCase{"EchoThenOk", {"AT&Z#2?", "OK"}, {}, 1},
                                         LocalNumberCase{
                                             "AfterAGoodValue", {"AT&Z#2?", "3", "AT&Z#2?", "x", "OK"}, {3}, 3}),
                         ByCaseName());
