#include "platform/os2/SerialPort.h"
#include "tests/link/ConnectionFixture.h"
#include "tests/support/NamedCases.h"
#include "tests/support/WaitUntil.h"

#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

using Connection = ConnectionOnPseudoTerminal;

// The reader's ring has 4096 places, one of which always stays free.
constexpr std::uint64_t ReaderRingHolds = 4095;

std::string Flood(std::size_t count)
{
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<char>(i * 7 + i / 256);
    }
    return bytes;
}

std::string ReadAll(TmodemConnection& connection, std::size_t count)
{
    std::string got;
    WaitUntil(
        [&] {
            while (got.size() < count && connection.HasInput()) {
                got += connection.ReadChar();
            }
            return got.size() >= count;
        },
        20s);
    return got;
}

void ExpectOpenFails(TmodemConnection& connection)
{
    testing::internal::CaptureStderr();
    try {
        connection.OpenPort();
        ADD_FAILURE() << "COM" << connection.PortNumber << " opened";
    } catch (const EInitPortError& error) {
        EXPECT_EQ(error.Message(), "Error initiating port");
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(connection.PortHandle, 0u);
}

struct FrameCase : NamedCase {
    std::string command;
    std::string frame;
};

class Framing : public ConnectionOnPseudoTerminal, public testing::WithParamInterface<FrameCase> {};

TEST_P(Framing, SendsAtTheUpperCasedTextAndCr)
{
    connection.OpenPort();
    connection.SendCommand(GetParam().command);
    EXPECT_EQ(modem.Receive(GetParam().frame.size()), GetParam().frame);
    EXPECT_EQ(modem.ReceiveFor(150ms), "");
}

INSTANTIATE_TEST_SUITE_P(
    TmodemConnection, Framing,
    testing::Values(FrameCase{"Simple", "i3", "ATI3\r"}, FrameCase{"Empty", "", "AT\r"},
                    FrameCase{"OnlyLettersChange", "&z*p1=?+gci\xe4\x80", "AT&Z*P1=?+GCI\xe4\x80\r"},
                    FrameCase{"252FillsTheFrame", std::string(252, 'x'), "AT" + std::string(252, 'X') + "\r"},
                    FrameCase{"253LosesTheCr", std::string(253, 'x'), "AT" + std::string(253, 'X')},
                    FrameCase{"LongerIsCut", std::string(300, 'x'), "AT" + std::string(253, 'X')}),
    ByCaseName());

TEST_F(Connection, NewConnectionHasNothingInOrOut)
{
    EXPECT_EQ(connection.PortHandle, 0u);
    EXPECT_EQ(connection.PortNumber, Com);
    EXPECT_FALSE(connection.HasInput());
    EXPECT_TRUE(connection.OutputEmpty());
    connection.ClearInput();
}

TEST_F(Connection, NothingMovesBeforeTheFirstOpenThenBothWays)
{
    connection.SendCommand("I3");
    // Nothing is to happen, so there is nothing to wait for: the writer must leave the
    // command alone for a while.
    std::this_thread::sleep_for(150ms);
    EXPECT_FALSE(connection.OutputEmpty()); // the writer has not started

    connection.OpenPort();
    EXPECT_EQ(modem.Receive(5), "ATI3\r");
    modem.Send("TOVIK ZEFRA II\r\n");
    EXPECT_EQ(connection.ReadLine(), "TOVIK ZEFRA II");
    EXPECT_TRUE(connection.OutputEmpty());
}

// Just after a wait of the idle writer has run out, the writer surely waits, with a whole wait
// still ahead of it.
void AwaitIdleWaitRunOut(const TcomportOutThread& writer)
{
    const std::uint64_t before = writer.IdleWaitsRunOut();
    WaitUntil([&] { return writer.IdleWaitsRunOut() > before; }, 5s);
    ASSERT_GT(writer.IdleWaitsRunOut(), before) << "the idle writer does not wait";
}

TEST_F(Connection, CommandQueuedOnAnIdleWriterWakesItAtOnce)
{
    connection.OpenPort();
    for (int round = 0; round < 3; ++round) {
        AwaitIdleWaitRunOut(*connection.OutThread);
        const std::uint64_t woken = connection.OutThread->IdleWaitsWoken();
        connection.SendCommand("I3");
        EXPECT_EQ(modem.Receive(5), "ATI3\r");
        EXPECT_EQ(connection.OutThread->IdleWaitsWoken(), woken + 1)
            << "the command waited for the idle wait to run out; round " << round;
    }
}

TEST_F(Connection, FailedOpensThenAPresentPortWorks)
{
    connection.PortNumber = 0;
    ExpectOpenFails(connection);

    connection.PortNumber = 7;
    setenv("COM7", "/nonexistent/ttyX", 1);
    ExpectOpenFails(connection);
    EXPECT_EQ(connection.PortNumber, 7);

    const int holder = open(modem.SlavePath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
    connection.PortNumber = Com;
    ExpectOpenFails(connection);
    close(holder);

    connection.OpenPort();
    EXPECT_NE(connection.PortHandle, 0u);
    modem.Send("OK\r");
    EXPECT_EQ(connection.ReadLine(), "OK");
    connection.SendCommand("Z");
    EXPECT_EQ(modem.Receive(4), "ATZ\r");
}

TEST_F(Connection, ReopeningTheSamePortClosesTheFirstHandle)
{
    connection.OpenPort();
    const HFILE first = connection.PortHandle;
    connection.OpenPort();
    EXPECT_NE(connection.PortHandle, first);
    EXPECT_EQ(DosClose(first), ERROR_INVALID_HANDLE);

    connection.SendCommand("E1V1");
    EXPECT_EQ(modem.Receive(7), "ATE1V1\r");
    modem.Send("OK\r");
    EXPECT_EQ(connection.ReadLine(), "OK");
}

// After a failed reopen the threads keep the closed port's handle and move nothing; the
// next good open brings everything back.
TEST_F(Connection, FailedReopenThenGoodOpen)
{
    // While no port is open the device has its own settings back; bytes that come meanwhile
    // stay as sent only on a device that was raw before, as the simulated modem leaves it.
    MakePeerRaw(modem.Master());
    connection.OpenPort();
    connection.PortNumber = 0;
    ExpectOpenFails(connection);
    modem.Send("LOST?\r");
    // Nothing is to happen, so there is nothing to wait for: the reader must move nothing
    // for a while.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(connection.HasInput());

    connection.PortNumber = Com;
    connection.OpenPort();
    modem.Send("BACK\r");
    std::string line = connection.ReadLine().str();
    if (line == "LOST?") { // bytes sent while no port was open may wait in the device
        line = connection.ReadLine().str();
    }
    EXPECT_EQ(line, "BACK");
}

// A device that hangs up (an adapter pulled, the far end gone): what it sent before is still
// read, then the line reader gives up at once instead of waiting out the reply time-out, and
// the threads stop asking the dead handle. A new open brings everything back.
TEST_F(Connection, DeviceThatHangsUpEndsTheLineReaderAtOnceAfterWhatItSent)
{
    ReplyTimeout = EncodeTime(0, 0, 20, 0);
    connection.OpenPort();
    ASSERT_TRUE(modem.Send("LAST LINE\r"));
    ASSERT_TRUE(WaitUntil([&] { return connection.InThread->BytesMovedIn() >= 10; }, 5s));
    modem.CloseMaster();
    ASSERT_TRUE(WaitUntil([&] { return connection.DeviceGone(); }, 5s));
    EXPECT_FALSE(connection.InputEnded()) << "the line it sent is still to be read";
    EXPECT_EQ(connection.ReadLine(), "LAST LINE");
    EXPECT_TRUE(connection.InputEnded());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(connection.ReadLine(), Exception);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << "the reader waited for the reply time-out";

    const PseudoTerminal replugged;
    replugged.ServeAs(Com);
    connection.OpenPort();
    EXPECT_FALSE(connection.DeviceGone());
    connection.SendCommand("I3");
    EXPECT_EQ(replugged.Receive(5), "ATI3\r");
    ASSERT_TRUE(replugged.Send("BACK\r"));
    EXPECT_EQ(connection.ReadLine(), "BACK");
}

TEST_F(Connection, LineIs14400EightNoneOneRaw)
{
    ScramblePeerLineSettings(modem.Master());
    connection.OpenPort();
    const PeerLineSettings seen = ReadPeerLineSettings(modem.Master());
    EXPECT_EQ(seen.outputSpeed, 14400u);
    EXPECT_EQ(seen.inputSpeed, 14400u);
    EXPECT_EQ(seen.dataBits, 8u);
    EXPECT_FALSE(seen.parity);
    EXPECT_FALSE(seen.twoStopBits);
    EXPECT_TRUE(seen.raw);
    EXPECT_TRUE(seen.ignoresModemLines);
    EXPECT_TRUE(seen.receiverOn);
}

// Far more than the ring holds arrives while nobody reads: what does not fit waits in the
// device, and all of it is read back in order.
TEST_F(Connection, FloodWhileNobodyReadsLosesNothing)
{
    connection.OpenPort();
    const std::string sent = Flood(100000);
    std::jthread flooding([&] { modem.Send(sent); });
    ASSERT_TRUE(WaitUntil([&] { return connection.InThread->BytesMovedIn() == ReaderRingHolds; }, 5s))
        << "the reader's ring did not fill";
    const std::string received = ReadAll(connection, sent.size());
    ASSERT_EQ(received.size(), sent.size());
    EXPECT_TRUE(received == sent);
}

TEST_F(Connection, ClearInputDropsWhatHasArrived)
{
    connection.OpenPort();
    const std::string noise = "NOISE\r\n";
    modem.Send(noise);
    ASSERT_TRUE(WaitUntil([&] { return connection.InThread->BytesMovedIn() == noise.size(); }, 5s))
        << "the noise did not reach the reader's ring";
    ASSERT_TRUE(connection.HasInput());
    connection.ClearInput();
    EXPECT_FALSE(connection.HasInput());
    modem.Send("OK\r");
    EXPECT_EQ(connection.ReadLine(), "OK");
}

// More than the reader's ring holds, so that the rest waits in the driver.
TEST_F(Connection, ClearInputAlsoDropsWhatTheDriverHolds)
{
    connection.OpenPort();
    ASSERT_TRUE(modem.Send(std::string(6000, 'x')));
    connection.ClearInput();
    modem.Send("OK\r");
    EXPECT_EQ(connection.ReadLine(), "OK");
}

TEST_F(Connection, StopThreadsIsSafeBeforeAndAfterClose)
{
    connection.OpenPort();
    connection.SendCommand("I3");
    connection.StopThreads();
    connection.StopThreads();
    connection.ClosePort();
    EXPECT_EQ(connection.PortHandle, 0u);
}

TEST(TmodemConnection, DestroyedWithRunningThreadsAndOpenPort)
{
    Unit5Init();
    PseudoTerminal modem;
    modem.ServeAs(6);
    {
        TmodemConnection connection;
        connection.PortNumber = 6;
        connection.OpenPort();
    }
    HFILE handle = 0;
    EXPECT_EQ(DosOpen("COM6", handle, OPEN_ACTION_OPEN_IF_EXISTS,
                      OPEN_FLAGS_FAIL_ON_ERROR | OPEN_SHARE_DENYREADWRITE | OPEN_ACCESS_READWRITE),
              NO_ERROR);
    DosClose(handle);
}

} // namespace
