/*
 * Sends command lines to the modem and compares the complete reply, byte for byte, with echo,
 * information text and result code. Most tests pass tables of rows, each with the framing in force
 * when the line arrives, the line, and the reply expected. Rows build on one another: a value
 * written in one row is read back further down, so their order matters.
 */
#include "tests/modemsim/ModemFixture.h"

#include <cstdio>

namespace {

using enum Framing;

class AnswerTest : public ModemFixture {};

// In verbose framing the reply ends in a text result; in numeric framing it ends in a digit and a
// carriage return, 0 for success and 4 for an error. Whether the line is echoed depends on the
// state when it arrives.
TEST_F(AnswerTest, ResultCodesFollowEchoAndVerboseAsTheLineArrives)
{
    ExpectAnswers({
        {EchoVerbose, "AT", "AT\r" + Ok},
        {Verbose, "AT", Ok},
        {EchoNumeric, "AT", "AT\r0\r"},
        {Numeric, "AT", "0\r"},
        {EchoVerbose, "ATS0=1", "ATS0=1\r" + Error},
        {EchoNumeric, "ATL1", "ATL1\r4\r"}, // listed in the profile, but no command
        {Numeric, "ATQ0", "4\r"},
        {EchoVerbose, "ATE1 V1", "ATE1 V1\r" + Error}, // blanks are not skipped
        {EchoVerbose, "ATV0", "ATV0\r0\r"},            // the line's own change frames its result
        {Numeric, "ATE1V1", Ok},                       // the echo was off when it came
        {EchoVerbose, "ATE0", "ATE0\r" + Ok},
        {EchoVerbose, "ate1", "ate1\r"}, // no command line: echoed, never answered
        {EchoVerbose, "xyz", "xyz\r"},
    });
}

TEST_F(AnswerTest, NumberMemories)
{
    // The first block reads the initial values, the second writes and reads back, the third is
    // refused. Together they fix the ranges: * memories run from 0 to 7 and # memories from 0 to
    // 5, a *P value goes up to 255, and a # value is one digit. An empty memory still answers with
    // its line end, so memory 7 in numeric framing gives a bare CR LF and then 0.
    ExpectAnswers({
        {EchoVerbose, "AT&Z*0?", "AT&Z*0?\r5551234\r\n" + Ok},
        {Verbose, "AT&Z*1?", "5551235\r\n" + Ok},
        {EchoNumeric, "AT&Z*2?", "AT&Z*2?\r5551236\r\n0\r"},
        {Numeric, "AT&Z*7?", "\r\n0\r"},
        {EchoVerbose, "AT&Z*P0?", "AT&Z*P0?\r192\r\n" + Ok},
        {Numeric, "AT&Z*P1?", "65\r\n0\r"},
        {EchoVerbose, "AT&Z#0?", "AT&Z#0?\r1\r\n" + Ok},
        {EchoVerbose, "AT&Z#P1?", "AT&Z#P1?\r33\r\n" + Ok},
        {EchoVerbose, "AT&Z*P0?&Z#0?", "AT&Z*P0?&Z#0?\r192\r\n1\r\n" + Ok},

        {EchoVerbose, "AT&Z*3=0301 555-12 X", "AT&Z*3=0301 555-12 X\r" + Ok},
        {EchoVerbose, "AT&Z*3?", "AT&Z*3?\r0301 555-12 X\r\n" + Ok},
        {EchoVerbose, "AT&Z*4=E0?", "AT&Z*4=E0?\r" + Ok}, // the text runs to the end
        {EchoVerbose, "AT&Z*4?", "AT&Z*4?\rE0?\r\n" + Ok},
        {EchoVerbose, "AT&Z*0=", "AT&Z*0=\r" + Ok},
        {EchoVerbose, "AT&Z*0?", "AT&Z*0?\r\r\n" + Ok},
        {EchoVerbose, "AT&Z*P3=226", "AT&Z*P3=226\r" + Ok},
        {Numeric, "AT&Z*P3?", "226\r\n0\r"},
        {EchoVerbose, "AT&Z#5=9", "AT&Z#5=9\r" + Ok},
        {Verbose, "AT&Z#5?", "9\r\n" + Ok},
        {EchoVerbose, "AT&Z#P5=98", "AT&Z#P5=98\r" + Ok},
        {Verbose, "AT&Z#P5?", "98\r\n" + Ok},

        {EchoVerbose, "AT&Z*8?", "AT&Z*8?\r" + Error},
        {EchoVerbose, "AT&Z#6?", "AT&Z#6?\r" + Error},
        {EchoVerbose, "AT&Z*0", "AT&Z*0\r" + Error},
        {EchoVerbose, "AT&Z*P1=256", "AT&Z*P1=256\r" + Error},
        {EchoVerbose, "AT&Z*P1=-1", "AT&Z*P1=-1\r" + Error},
        {EchoVerbose, "AT&Z*P1=", "AT&Z*P1=\r" + Error},
        {EchoNumeric, "AT&Z#0=10", "AT&Z#0=10\r4\r"},
        {Numeric, "AT&Z#0=A", "4\r"},
        {Numeric, "AT&Z#0=", "4\r"},
        {Verbose, "AT&Z*P1?&Z#0?", "65\r\n1\r\n" + Ok}, // the refused values changed nothing
    });
}

TEST_F(AnswerTest, ProductInformation)
{
    // Each information text ends in CR LF in both framings; only the result code changes its form.
    // Several commands on one line give several texts but a single result.
    ExpectAnswers({
        {EchoVerbose, "ATI0", "ATI0\rZEFRA2-ISDN-TA\r\n" + Ok},
        {Verbose, "ATI3", "TOVIK ZEFRA II ISDN V2.31\r\n" + Ok},
        {EchoNumeric, "ATI6", "ATI6\rV.110 V.120 X.75 PPP\r\n0\r"},
        {EchoVerbose, "ATI0I1", "ATI0I1\rZEFRA2-ISDN-TA\r\nA5F3\r\n" + Ok},
        // A refused command ends the line: what stood before it was answered, what follows is not.
        {EchoVerbose, "ATI0X9I1", "ATI0X9I1\rZEFRA2-ISDN-TA\r\n" + Error},
        {EchoVerbose, "ATI7", "ATI7\r" + Error},
        {EchoVerbose, "ATI", "ATI\r" + Error},
    });
}

TEST_F(AnswerTest, Country)
{
    // A code is two upper-case hex digits: 3d is refused for its case, though 3D is a valid
    // country, and 3 for its length. The last row shows that 0A, set further up, survived all the
    // refusals.
    ExpectAnswers({
        {EchoVerbose, "AT+GCI?", "AT+GCI?\r+GCI: 42\r\n" + Ok},
        {EchoVerbose, "AT+GCI=0A", "AT+GCI=0A\r" + Ok},
        {Numeric, "AT+GCI?", "+GCI: 0A\r\n0\r"},
        {EchoVerbose, "AT+GCI=3d", "AT+GCI=3d\r" + Error},
        {EchoVerbose, "AT+GCI=03", "AT+GCI=03\r" + Error}, // no such country
        {EchoVerbose, "AT+GCI=3", "AT+GCI=3\r" + Error},
        {EchoVerbose, "AT+GCI=", "AT+GCI=\r" + Error},
        {EchoVerbose, "AT+GCI", "AT+GCI\r" + Error},
        {Verbose, "AT+GCI?", "+GCI: 0A\r\n" + Ok},
    });
}

TEST_F(AnswerTest, EveryCountryOfTheSetupProgramIsTakenAndReadBack)
{
    const char* const codes[] = {"0A", "0F", "31", "3C", "3D", "42", "46", "57", "52", "59",
                                 "68", "69", "7B", "82", "8B", "A0", "A5", "A6", "B4"};
    // Reads each code back before the next one is set; otherwise a code that was accepted but not
    // stored would go unnoticed.
    for (const char* code : codes) {
        ExpectAnswer(std::string("AT+GCI=") + code, std::string("AT+GCI=") + code + "\r" + Ok);
        ExpectAnswer("AT+GCI?", std::string("AT+GCI?\r+GCI: ") + code + "\r\n" + Ok);
    }
}

TEST_F(AnswerTest, ProfileCommandsRefuseWhatTheModemDoesNotHave)
{
    // A missing digit is an error and not a default of 0, as ATX shows; a number outside the
    // range, as in AT&W2 or ATE2, is refused the same way.
    ExpectAnswers({
        {EchoVerbose, "AT&F", "AT&F\r" + Error},
        {EchoVerbose, "AT&F1", "AT&F1\r" + Error},
        {EchoVerbose, "AT&W2", "AT&W2\r" + Error},
        {EchoVerbose, "AT&V1", "AT&V1\r" + Error},
        {EchoVerbose, "ATE2", "ATE2\r" + Error},
        {EchoVerbose, "ATX", "ATX\r" + Error},
    });
}

} // namespace
