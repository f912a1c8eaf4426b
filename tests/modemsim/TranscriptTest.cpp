/*
 * Checks the modem's record of the traffic: the events in both directions, the list of command
 * lines, and the text form written from the events. Real exchanges through a client fill the
 * record, except in the last test, which formats events made by hand.
 */
#include "tests/modemsim/SlaveClient.h"
#include "tools/modemsim/Modem.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using modemsim::Direction;
using modemsim::Event;

const std::string Ok = "\r\nOK\r\n";

TEST(TranscriptTest, HoldsEveryByteBothWaysInOrderAndEachCommandLine)
{
    modemsim::Modem modem;
    modem.Start();
    SlaveClient client(modem.SlavePath());
    client.Send("AT");
    // The line goes out in two pieces, AT and I0, yet must appear below as one received event. One
    // byte is enough here to know that the answer has begun.
    ASSERT_TRUE(!client.Exchange("I0", 1).empty());
    // The answer has 27 bytes, fewer than the 100 asked for, so this reads for the full 200 ms and
    // takes all the rest.
    client.Read(100, 200ms);
    client.SendLine("ATE0");
    client.Read(Ok.size());

    EXPECT_EQ(modem.Events(), (std::vector<Event>{
                                  {Direction::Received, "ATI0\r"},
                                  {Direction::Sent, "ATI0\rZEFRA2-ISDN-TA\r\n" + Ok},
                                  {Direction::Received, "ATE0\r"},
                                  {Direction::Sent, "ATE0\r" + Ok},
                              }));
    EXPECT_EQ(modem.CommandLines(), (std::vector<std::string>{"ATI0", "ATE0"}));
}

TEST(TranscriptTest, ClearEmptiesItButLinesGoOnCounting)
{
    modemsim::Modem modem;
    modem.Start();
    SlaveClient client(modem.SlavePath());
    client.Exchange("AT", 3 + Ok.size());
    modem.ClearTranscript();
    EXPECT_TRUE(modem.Events().empty());
    EXPECT_TRUE(modem.CommandLines().empty());
    // The wait counts lines since the clearing, so the earlier AT does not satisfy it.
    EXPECT_FALSE(modem.WaitForCommandLines(1, 20ms));

    client.SendLine("ATE1");
    EXPECT_TRUE(modem.WaitForCommandLines(1, 2s));
    EXPECT_EQ(modem.CommandLines(), std::vector<std::string>{"ATE1"});
    // This counter is not reset: the AT before the clearing and the ATE1 after it make 2.
    EXPECT_EQ(modem.LinesReceived(), 2u);
}

TEST(TranscriptTest, FormatWritesOneEscapedLinePerEvent)
{
    std::vector<Event> events{
        {Direction::Received, "AT&Z*0=A\\B\r"},
        {Direction::Sent, std::string("x\x01\x7F\xE4\n", 5)},
    };
    // A backslash is doubled, CR and LF get their letters, and other bytes outside printable ASCII
    // become two hex digits.
    EXPECT_EQ(modemsim::FormatTranscript(events), "recv AT&Z*0=A\\\\B\\r\n"
                                                  "sent x\\x01\\x7F\\xE4\\n\n");
}

} // namespace
