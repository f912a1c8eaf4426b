/*
 * Drives ReadLine through a pseudo-terminal on which the test plays the modem. A table of byte
 * streams fixes where lines are cut, and the other tests fix when the wait for a line is given up:
 * after a silence of ReplyTimeout, or at a deadline handed in for the whole line. Each test opens
 * the port before the modem sends.
 */
#include "tests/link/ConnectionFixture.h"
#include "tests/support/NamedCases.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

struct LineCase : NamedCase {
    // Each CR ends one line, so a case lists as many lines as its stream has CRs.
    std::string received;
    std::vector<std::string> lines;
};

class LineReader : public ConnectionOnPseudoTerminal, public testing::WithParamInterface<LineCase> {};

TEST_P(LineReader, CutsTheStreamIntoLines)
{
    connection.OpenPort();
    modem.Send(GetParam().received);
    for (const std::string& line : GetParam().lines) {
        EXPECT_EQ(connection.ReadLine().str(), line);
    }
    modem.Send("END\r"); // whatever the case left behind must not show in the next line
    EXPECT_EQ(connection.ReadLine(), "END");
}

// In the stream CR LF OK CR LF the first CR gives the empty line, the LF is dropped and the second
// CR gives OK; the last LF waits and is dropped from the END line. Of 300 letters 255 are kept and
// 45 dropped up to the CR, so NEXT comes out whole. The s suffix keeps the bytes after the NUL,
// where a plain literal would be cut.
INSTANTIATE_TEST_SUITE_P(
    TmodemConnection, LineReader,
    testing::Values(LineCase{"CrLfLeavesTheLfForTheNextLine", "OK\r\nATI3\r", {"OK", "ATI3"}},
                    LineCase{"CrLfFirstGivesAnEmptyLine", "\r\nOK\r\n", {"", "OK"}},
                    LineCase{"LfAloneIsDropped", "O\nK\r", {"OK"}},
                    LineCase{"LfCrEndsAnEmptyLine", "\n\rX\r", {"", "X"}},
                    LineCase{"LongLineKeeps255", std::string(300, 'a') + "\rNEXT\r", {std::string(255, 'a'), "NEXT"}},
                    LineCase{"NulAndHighBytesAreCharacters", "A\0B\xff\x80\r"s, {"A\0B\xff\x80"s}}),
    ByCaseName());

TEST_F(ConnectionOnPseudoTerminal, SilenceTimesOutAndDropsThePartialLine)
{
    connection.OpenPort();
    try {
        connection.ReadLine();
        FAIL() << "no time-out";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Timeout");
    }
    // No CR follows, so the read times out and its four bytes are gone: the next line is REST, not
    // PARTREST.
    modem.Send("PART");
    EXPECT_THROW(connection.ReadLine(), Exception);
    modem.Send("REST\r");
    EXPECT_EQ(connection.ReadLine(), "REST");
}

// Each byte comes well within the time-out of the one before, the whole line well beyond it.
TEST_F(ConnectionOnPseudoTerminal, SlowLineDoesNotTimeOut)
{
    connection.OpenPort();
    // Seven bytes 100 ms apart take about 700 ms against a limit of 400 ms, so the line arrives
    // only if each byte starts the wait afresh.
    std::jthread slowModem([this] {
        for (const char c : std::string("SLOWLY\r")) {
            std::this_thread::sleep_for(std::chrono::milliseconds(TimeoutMs / 4));
            modem.Send(std::string(1, c));
        }
    });
    EXPECT_EQ(connection.ReadLine(), "SLOWLY");
}

// The bytes keep coming well within the time-out of each other, but the line never ends.
TEST_F(ConnectionOnPseudoTerminal, DeadlineEndsALineThatKeepsComing)
{
    connection.OpenPort();
    // The destructor of the jthread asks for the stop and joins, so this loop ends even when FAIL
    // leaves the test early.
    std::jthread trickle([this](std::stop_token stop) {
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(TimeoutMs / 4));
            modem.Send("x");
        }
    });
    try {
        // The deadline is a moment, not a length: 800 ms from now. With a byte every 100 ms the
        // silence limit of 400 ms is not reached, so the deadline has to end the read.
        connection.ReadLine(Now() + EncodeTime(0, 0, 0, 2 * TimeoutMs));
        FAIL() << "the line outlived its deadline";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Timeout");
    }
}

TEST_F(ConnectionOnPseudoTerminal, LineThatEndsBeforeItsDeadlineIsReturned)
{
    connection.OpenPort();
    modem.Send("BEFORE\r");
    EXPECT_EQ(connection.ReadLine(Now() + EncodeTime(0, 0, 0, TimeoutMs)), "BEFORE");
}

} // namespace
