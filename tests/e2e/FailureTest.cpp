// Failures in the middle of a read: the program says so once, logs "Error", saves the log,
// gives the user back the notebook and still ends cleanly.

#include "tests/e2e/ProgramOnXvfb.h"
#include "tests/support/DefaultRead.h"
#include "tests/support/Lines.h"
#include "tests/support/NamedCases.h"

namespace {

using namespace std::chrono_literals;
using modemsim::Fault;
using modemsim::Trigger;

// The search's three lines and the read's "ATE1V1" come before the first query.
constexpr std::size_t LinesBeforeQueries = 4;
// Each query of the default read takes four lines of the log.
constexpr std::size_t LogLinesPerQuery = 4;

Lines LogOfFirstQueries(std::size_t queries)
{
    const Lines all = DefaultReadLog();
    return Lines(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(queries * LogLinesPerQuery));
}

// What the modem received when the read stopped after its first queries.
Lines ReceivedUpTo(std::size_t queries)
{
    Lines lines{"AT&F0", "ATE1V1", "ATI3", "ATE1V1"};
    const Lines all = ReadQueries();
    lines.insert(lines.end(), all.begin(), all.begin() + static_cast<std::ptrdiff_t>(queries));
    return lines;
}

using EndToEndFailure = ProgramOnXvfb;

TEST_F(EndToEndFailure, ErrorPartWayEndsTheLogWithThatLineAndError)
{
    // "ATI2" is the 31st query.
    modem.AddFault(Trigger::Command("I2"), Fault::Error());
    StartAndConnect();
    DismissFailureBox(20s);

    Lines log = LogOfFirstQueries(30);
    log.push_back("ERROR");
    log.push_back("Error");
    EXPECT_EQ(AwaitLog(log.size(), 5s), log);
    EXPECT_EQ(ReceivedLines(), ReceivedUpTo(31)) << "queries went on after the failure";
    ExpectNotebookUsable();
    EXPECT_EQ(CancelProgram(), std::optional<int>(0));
}

// The one run that keeps the real 30-second reply time-out.
TEST_F(EndToEndFailure, ModemSilentAfterIdentificationFailsAtTheRealTimeout)
{
    modem.AddFault(Trigger::Line(LinesBeforeQueries), Fault::NoAnswer());
    modem.AddFault(Trigger::Line(LinesBeforeQueries + 1), Fault::NoAnswer());
    StartAndConnect();
    ASSERT_TRUE(modem.WaitForCommandLines(LinesBeforeQueries + 1, 10s));
    const auto firstQuery = std::chrono::steady_clock::now();
    DismissFailureBox(45s);
    EXPECT_GE(std::chrono::steady_clock::now() - firstQuery, 29s) << "gave up before the reply time-out";

    EXPECT_EQ(AwaitLog(1, 5s), Lines{"Error"});
    EXPECT_EQ(ReceivedLines(), ReceivedUpTo(1));
    ExpectNotebookUsable();
    EXPECT_EQ(CancelProgram(), std::optional<int>(0));
}

// A device that goes away is reported at once, not at the 30-second reply time-out.
TEST_F(EndToEndFailure, ModemUnpluggedMidReadIsReportedAndTheProgramStaysUsable)
{
    // "ATI0", the 29th query, arrives and the line is cut before any answer.
    modem.AddFault(Trigger::Command("I0"), Fault::Unplug());
    StartAndConnect();
    DismissFailureBox(10s);
    EXPECT_TRUE(modem.Unplugged());

    Lines log = LogOfFirstQueries(28);
    log.push_back("Error");
    EXPECT_EQ(AwaitLog(log.size(), 5s), log);
    EXPECT_EQ(ReceivedLines(), ReceivedUpTo(29));
    ExpectNotebookUsable();
    EXPECT_EQ(CancelProgram(), std::optional<int>(0));
}

TEST_F(EndToEndFailure, ModemUnpluggedMidSendIsReportedAtOnceAndTheProgramStaysUsable)
{
    ConnectAndAwaitRead();
    const Lines read = ReadLog();
    // The send's eighth command, MSN 3's number, arrives and the line is cut.
    modem.AddFault(Trigger::Line(ReceivedLines().size() + 8), Fault::Unplug());
    ConfirmSend();
    DismissFailureBox(10s);
    EXPECT_TRUE(modem.Unplugged());

    const Lines log = AwaitLog(read.size() + 1, 5s);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "Error");
    ExpectNotebookUsable();
    EXPECT_EQ(CancelProgram(), std::optional<int>(0));
}

struct SearchFailureCase : NamedCase {
    Trigger trigger;
    Fault fault;
    std::chrono::milliseconds boxWithin;
};

class FailedSearch : public ProgramOnXvfb, public testing::WithParamInterface<SearchFailureCase> {};

TEST_P(FailedSearch, ShowsTheBoxKeepsTheDialogAndTheProgramEndsCleanly)
{
    modem.AddFault(GetParam().trigger, GetParam().fault);
    StartAndConnect();
    DismissFailureBox(GetParam().boxWithin);
    const std::string search = WaitForWindow(SearchTitle, 5s);
    ASSERT_FALSE(search.empty()) << "the search dialog stays for another attempt";
    Keys(search, "alt+a");
    ASSERT_TRUE(WaitUntilGone(SearchTitle, 5s));
    EXPECT_EQ(CancelProgram(), std::optional<int>(0));
    EXPECT_EQ(ReceivedLines(), (Lines{"AT&F0", "ATE1V1", "ATI3"}));
    EXPECT_FALSE(std::filesystem::exists(LogFile()));
}

INSTANTIATE_TEST_SUITE_P(
    EndToEnd, FailedSearch,
    testing::Values(
        // Another device on the port that sends without pause and never a CR: the search gives
        // it up at the real reply time-out.
        SearchFailureCase{"DeviceStreamingWithoutEnd", Trigger::Line(1), Fault::Stream("", '\xff', 1ms), 45s},
        // A device that goes away is reported at once.
        SearchFailureCase{"ModemUnpluggedAtTheIdentification", Trigger::Command("I3"), Fault::Unplug(), 10s}),
    ByCaseName());

} // namespace
