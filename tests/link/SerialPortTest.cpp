/*
 * Opens, drives and closes COM5 through the OS/2-style calls while a pseudo-terminal plays the
 * modem, and checks result codes, messages, line settings and lock files. A test opens the slave
 * side, mostly through OpenCom, and then looks at the effect from the other end, by exchanging
 * bytes or by reading the line settings at the master. The environment variable COM5 decides which
 * device is opened; it belongs to the whole process, and several tests overwrite it. The lock file
 * named after the slave path lies outside the test objects too, so the fixture removes it after
 * each test.
 */
#include "platform/os2/SerialPort.h"

#include "platform/os2/ComDeviceName.h"
#include "platform/os2/UucpLock.h"
#include "tests/link/OtherProcess.h"
#include "tests/support/FileContent.h"
#include "tests/support/NamedCases.h"
#include "tests/support/PseudoTerminal.h"
#include "tests/support/UucpLockText.h"
#include "tests/support/WaitUntil.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Several tests write the variable name COM5 out as a literal, so this number and those literals
// must change together.
constexpr unsigned Com = 5;
// The mode the port accepts: the access flag alone, without the share and fail-on-error flags, is
// refused with ERROR_INVALID_PARAMETER.
constexpr ULONG ExclusiveReadWrite = OPEN_FLAGS_FAIL_ON_ERROR | OPEN_SHARE_DENYREADWRITE | OPEN_ACCESS_READWRITE;

APIRET OpenCom(HFILE& handle)
{
    return DosOpen("COM" + std::to_string(Com), handle, OPEN_ACTION_OPEN_IF_EXISTS, ExclusiveReadWrite);
}

struct QueuePacket {
    APIRET result;
    unsigned count;
    unsigned size;
};

// Asks for one queue's state; the function code picks the receive or the transmit queue. The
// answer is two 16-bit words, low byte first, the count and then the size: 05 00 00 10 reads as 5
// bytes waiting in a queue of 0x1000 = 4096.
QueuePacket QueryQueue(HFILE handle, ULONG function)
{
    // Zeroed, so a call that fails without filling the packet gives count 0 and size 0, not
    // leftovers of the stack. Callers still have to look at the result to tell that from an empty
    // queue.
    std::uint8_t packet[4] = {};
    const APIRET result = DosDevIOCtl(handle, IOCTL_ASYNC, function, nullptr, 0, packet, sizeof packet);
    const auto word = [&packet](int at) { return static_cast<unsigned>(packet[at] | (packet[at + 1] << 8)); };
    return {result, word(0), word(2)};
}

struct NameCase : NamedCase {
    const char* portName;
    unsigned number;
};

class PortNames : public testing::TestWithParam<NameCase> {};

TEST_P(PortNames, OnlyComOneTo255WithoutLeadingZero)
{
    // 0 is the answer for every name that is no port, so COM0 and COM256 come out the same as
    // LPT1.
    EXPECT_EQ(ComPortNumber(GetParam().portName), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(ComPortNumber, PortNames,
                         testing::Values(NameCase{"One", "COM1", 1}, NameCase{"Sixteen", "COM16", 16},
                                         NameCase{"Highest", "COM255", 255}, NameCase{"Zero", "COM0", 0},
                                         NameCase{"AboveTheHighest", "COM256", 0}, NameCase{"LeadingZero", "COM01", 0},
                                         NameCase{"NoNumber", "COM", 0}, NameCase{"TrailingBlank", "COM1 ", 0},
                                         NameCase{"Negative", "COM-1", 0}, NameCase{"NotCom", "LPT1", 0}),
                         ByCaseName());

TEST(ComDevicePath, VariableOverridesTheUsualName)
{
    // A COM9 set in the environment of the test run would override the default and fail the next
    // check. The default path counts from zero, so port 9 is ttyS8.
    unsetenv("COM9");
    EXPECT_EQ(ComDevicePath(9), "/dev/ttyS8");
    setenv("COM9", "/dev/ttyUSB0", 1);
    EXPECT_EQ(ComDevicePath(9), "/dev/ttyUSB0");
    // The environment outlives the test, so the override must not stay for whatever runs later in
    // this process.
    unsetenv("COM9");
}

class SerialPort : public testing::Test {
protected:
    // Runs before each test body, so a body can call OpenCom without naming a device. Tests that
    // point COM5 elsewhere do it after this.
    void SetUp() override { modem.ServeAs(Com); }
    // Needed for tests that plant a lock themselves and for those that stop at a failed assertion
    // with the port open. Removing a file that is not there is no error.
    void TearDown() override { std::filesystem::remove(LockFile()); }

    // Where minicom looks for the lock of the modem's device.
    std::filesystem::path LockFile() const
    {
        // Follows the device, not the port number: a slave at /dev/pts/3 has the lock LCK..pts_3.
        return std::filesystem::path(UucpLockFolder()) / UucpLockName(modem.SlavePath());
    }

    // GoogleTest builds a new fixture object for each test, so no bytes or line settings carry
    // over from one test to the next.
    PseudoTerminal modem;
};

TEST_F(SerialPort, FailedOpensSayWhyOnOneLine)
{
    struct Failure {
        const char* name;
        const char* device; // null: the pseudo-terminal, held by someone else
        APIRET result;
        const char* said;
        // False for COM0: the name itself is refused, so there is no device path to look for in
        // the message.
        bool namesDevice;
    };
    // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test
    // process.
    const int holder = open(modem.SlavePath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(holder, 0);
    // An flock belongs to the open file description, not to the process. That is why this lock can
    // stand for another program although DosOpen below runs in the same process.
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
    for (const Failure& failure : {Failure{"COM5", "/nonexistent/ttyX", ERROR_OPEN_FAILED, "No such file", true},
                                   Failure{"COM5", nullptr, ERROR_SHARING_VIOLATION, "another program", true},
                                   Failure{"COM0", nullptr, ERROR_FILE_NOT_FOUND, "no such port", false}}) {
        // Set anew in each round: the first points at a path that does not exist, the others at
        // the locked pseudo-terminal.
        setenv("COM5", failure.device ? failure.device : modem.SlavePath().c_str(), 1);
        HFILE handle = 0;
        testing::internal::CaptureStderr();
        EXPECT_EQ(DosOpen(failure.name, handle, OPEN_ACTION_OPEN_IF_EXISTS, ExclusiveReadWrite), failure.result);
        const std::string said = testing::internal::GetCapturedStderr();
        // A failed open must leave the handle at 0, which is never a valid one.
        EXPECT_EQ(handle, 0u);
        EXPECT_NE(said.find(failure.name), std::string::npos) << said;
        EXPECT_NE(said.find(failure.said), std::string::npos) << said;
        // The first line feed must also be the last character, so the message is one complete
        // line. Empty text would pass here, with npos on both sides; the two checks above rule it
        // out.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
        if (failure.namesDevice) {
            const std::string device = failure.device ? failure.device : modem.SlavePath();
            EXPECT_NE(said.find(device), std::string::npos) << said;
        }
    }
    close(holder);
}

TEST_F(SerialPort, NotATerminalIsRefused)
{
    setenv("COM5", "/dev/null", 1);
    HFILE handle = 0;
    // Captured only to keep the expected message out of the test log; the text is checked in the
    // next test.
    testing::internal::CaptureStderr();
    EXPECT_NE(OpenCom(handle), NO_ERROR);
    testing::internal::GetCapturedStderr();
}

// Covers a character device that is no terminal, a regular file and a fifo. The fifo matters
// because a plain blocking open for one direction waits for a peer, and there is none here: such
// an open would hang the test.
TEST_F(SerialPort, WhatTakesNoSerialSettingsIsNotASerialDevice)
{
    // mkdtemp replaces the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char folder[] = "/tmp/tovik-device-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string file = std::string(folder) + "/file";
    const std::string fifo = std::string(folder) + "/fifo";
    std::ofstream(file) << "text";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& device : {std::string("/dev/null"), file, fifo}) {
        setenv("COM5", device.c_str(), 1);
        HFILE handle = 0;
        testing::internal::CaptureStderr();
        EXPECT_EQ(OpenCom(handle), ERROR_OPEN_FAILED);
        // Compares the whole message, so its wording, the program's short name in front and the
        // line feed at the end are all fixed here.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(program_invocation_short_name) +
                                                              ": COM5: cannot open " + device +
                                                              ": not a serial device\n");
    }
    std::filesystem::remove_all(folder);
}

// Each call changes one argument of what OpenCom passes: first the open action, then the mode,
// which lacks the share and fail-on-error flags.
TEST_F(SerialPort, OnlyExclusiveReadWriteOpensAreOffered)
{
    HFILE handle = 0;
    EXPECT_EQ(DosOpen("COM5", handle, 0x0010, ExclusiveReadWrite), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(DosOpen("COM5", handle, OPEN_ACTION_OPEN_IF_EXISTS, OPEN_ACCESS_READWRITE), ERROR_INVALID_PARAMETER);
}

TEST_F(SerialPort, ClosedHandleFailsEverywhereAndIsNeverGivenAgain)
{
    HFILE first = 0;
    ASSERT_EQ(OpenCom(first), NO_ERROR);
    EXPECT_NE(first, 0u);
    ASSERT_EQ(DosClose(first), NO_ERROR);

    std::uint8_t byte = 'x';
    // Starts at a value other than 0, so the check after DosRead proves that the failing call
    // itself set the count to 0.
    ULONG actual = 7;
    EXPECT_EQ(DosRead(first, &byte, 1, actual), ERROR_INVALID_HANDLE);
    EXPECT_EQ(actual, 0u);
    EXPECT_EQ(DosWrite(first, &byte, 1, actual), ERROR_INVALID_HANDLE);
    EXPECT_EQ(QueryQueue(first, ASYNC_GETINQUECOUNT).result, ERROR_INVALID_HANDLE);
    EXPECT_EQ(DosClose(first), ERROR_INVALID_HANDLE);
    EXPECT_EQ(DosClose(0), ERROR_INVALID_HANDLE);

    HFILE second = 0;
    ASSERT_EQ(OpenCom(second), NO_ERROR);
    // Handle numbers grow and are not reused. A thread that still holds the old number therefore
    // gets ERROR_INVALID_HANDLE and cannot read from or close the newly opened port.
    EXPECT_GT(second, first);
    EXPECT_EQ(DosRead(first, &byte, 1, actual), ERROR_INVALID_HANDLE);
    EXPECT_EQ(DosClose(second), NO_ERROR);
}

// The port may be opened again the moment it is closed, even while another thread is in
// the middle of a call on the old handle (the receive query waits in poll for up to 100 ms).
TEST_F(SerialPort, ReopensAtOnceWhileACallRunsOnTheOldHandle)
{
    // The main thread publishes the open handle in current; the poller answers in queried. Both
    // are declared before the jthread, whose destructor requests a stop and joins, so they outlive
    // the thread even when an assertion leaves the test early.
    std::atomic<HFILE> current{0};
    std::atomic<HFILE> queried{0};
    std::jthread poller([&current, &queried](std::stop_token stop) {
        while (!stop.stop_requested()) {
            const HFILE handle = current.load();
            // Stored before the query starts, so the main thread can go on to close while the
            // query is still running. Before the first open the handle is 0, and the query just
            // fails.
            queried = handle;
            QueryQueue(handle, ASYNC_GETINQUECOUNT);
        }
    });
    for (int round = 0; round < 30; ++round) {
        HFILE handle = 0;
        ASSERT_EQ(OpenCom(handle), NO_ERROR) << "round " << round;
        current = handle;
        // Without this wait the close could come before the poller has picked up the handle, and
        // the round would not test an overlap. The next round's OpenCom then follows the close at
        // once.
        ASSERT_TRUE(WaitUntil([&] { return queried.load() == handle; }, 5s)) << "round " << round;
        ASSERT_EQ(DosClose(handle), NO_ERROR);
    }
}

TEST_F(SerialPort, QueuesCountWhatWaitsAgainstTheNominalSize)
{
    HFILE handle = 0;
    ASSERT_EQ(OpenCom(handle), NO_ERROR);
    EXPECT_EQ(QueryQueue(handle, ASYNC_GETINQUECOUNT).count, 0u);
    modem.Send("HELLO");
    QueuePacket in{};
    // Bytes sent at the master need not be there for the first query. The number of tries is
    // bounded so that lost bytes fail the checks below and do not hang the test; there is no sleep
    // because the query itself waits for input.
    for (int tries = 0; tries < 200 && in.count < 5; ++tries) {
        in = QueryQueue(handle, ASYNC_GETINQUECOUNT);
    }
    EXPECT_EQ(in.result, NO_ERROR);
    EXPECT_EQ(in.count, 5u);
    // The size is a nominal figure, the same for both queues, whatever the device really buffers.
    EXPECT_EQ(in.size, 4096u);

    const QueuePacket out = QueryQueue(handle, ASYNC_GETOUTQUECOUNT);
    EXPECT_EQ(out.result, NO_ERROR);
    EXPECT_EQ(out.count, 0u);
    EXPECT_EQ(out.size, 4096u);

    char got[5] = {};
    ULONG actual = 0;
    EXPECT_EQ(DosRead(handle, got, 5, actual), NO_ERROR);
    // The string is built from the count returned, so a short read shows as a shorter text.
    EXPECT_EQ(std::string(got, actual), "HELLO");
    EXPECT_EQ(DosRead(handle, got, 1, actual), NO_ERROR); // nothing there: no wait, no failure
    EXPECT_EQ(actual, 0u);
    DosClose(handle);
}

TEST_F(SerialPort, FlushInputDropsWhatNobodyHasRead)
{
    HFILE handle = 0;
    ASSERT_EQ(OpenCom(handle), NO_ERROR);
    modem.Send("STALE");
    QueuePacket in{};
    for (int tries = 0; tries < 200 && in.count < 5; ++tries) {
        in = QueryQueue(handle, ASYNC_GETINQUECOUNT);
    }
    // The flush has to find all five bytes waiting. Any that arrived after it would survive and be
    // taken for a failed flush.
    ASSERT_EQ(in.count, 5u);
    EXPECT_EQ(DosDevIOCtl(handle, IOCTL_GENERAL, DEV_FLUSHINPUT, nullptr, 0, nullptr, 0), NO_ERROR);
    EXPECT_EQ(QueryQueue(handle, ASYNC_GETINQUECOUNT).count, 0u);
    modem.Send("NEW");
    char got[8] = {};
    ULONG actual = 0;
    for (int tries = 0; tries < 200 && actual == 0; ++tries) {
        // Called for its wait, not its answer: DosRead returns at once with 0 bytes when nothing
        // has arrived, and 200 such reads could be over before the bytes come.
        QueryQueue(handle, ASYNC_GETINQUECOUNT);
        EXPECT_EQ(DosRead(handle, got, sizeof got, actual), NO_ERROR);
    }
    EXPECT_EQ(std::string(got, actual), "NEW");
    // The general category knows the input flush; this other function code must be refused, not
    // quietly accepted.
    EXPECT_EQ(DosDevIOCtl(handle, IOCTL_GENERAL, 0x02, nullptr, 0, nullptr, 0), ERROR_INVALID_FUNCTION);
    DosClose(handle);
}

// A pseudo-terminal has no transmit queue to count; room is reported only where a write
// finds it, so a writer that keeps to the query loses nothing to a peer that stops reading.
TEST_F(SerialPort, TransmitRoomReportedIsRoomFound)
{
    HFILE handle = 0;
    ASSERT_EQ(OpenCom(handle), NO_ERROR);
    std::string sent;
    // Plays a careful writer that asks for room before each byte. Nobody reads at the master, so
    // the device fills up and the query must at some point report count equal to size, which ends
    // the loop.
    for (;;) {
        const QueuePacket out = QueryQueue(handle, ASYNC_GETOUTQUECOUNT);
        ASSERT_EQ(out.result, NO_ERROR);
        if (out.count >= out.size) {
            break;
        }
        // Letters in rotation, A to Z and then A again for the 27th byte, so a lost or swapped
        // byte shows up in the comparison at the end.
        const char byte = static_cast<char>('A' + sent.size() % 26);
        ULONG actual = 0;
        ASSERT_EQ(DosWrite(handle, &byte, 1, actual), NO_ERROR);
        // The query has just reported room, so a write that takes 0 bytes here means the report
        // was wrong.
        ASSERT_EQ(actual, 1u) << "after " << sent.size() << " bytes";
        sent += byte;
    }
    EXPECT_GT(sent.size(), 0u);
    // Only now does the peer read, and it must get every byte that was counted as written, in
    // order.
    EXPECT_EQ(modem.Receive(sent.size()), sent);
    DosClose(handle);
}

// A hang-up (an unplugged adapter) shows as failing calls, which tell the port threads to
// pace themselves; the byte is not taken.
TEST_F(SerialPort, HungUpPortFailsEveryCall)
{
    HFILE handle = 0;
    ASSERT_EQ(OpenCom(handle), NO_ERROR);
    // Closing the master is what hangs up the slave that the port has open.
    modem.CloseMaster();
    EXPECT_EQ(QueryQueue(handle, ASYNC_GETINQUECOUNT).result, ERROR_GEN_FAILURE);
    EXPECT_EQ(QueryQueue(handle, ASYNC_GETOUTQUECOUNT).result, ERROR_GEN_FAILURE);
    const char byte = 'x';
    ULONG actual = 0;
    EXPECT_EQ(DosWrite(handle, &byte, 1, actual), ERROR_WRITE_FAULT);
    // The close must still succeed after the hang-up, or the handle could not be given up and the
    // port not opened again.
    EXPECT_EQ(DosClose(handle), NO_ERROR);
}

TEST_F(SerialPort, LineControlAndBitRateReachTheDevice)
{
    HFILE handle = 0;
    ASSERT_EQ(OpenCom(handle), NO_ERROR);
    // Low byte first: 0x80 and 0x25 make 0x2580 = 9600.
    const std::uint8_t rate[2] = {0x80, 0x25}; // 9600
    // Data bits, parity, stop bits: seven, odd (1) and two (2).
    const std::uint8_t sevenOddTwo[3] = {7, 1, 2};
    EXPECT_EQ(DosDevIOCtl(handle, IOCTL_ASYNC, ASYNC_SETBAUDRATE, rate, 2, nullptr, 0), NO_ERROR);
    EXPECT_EQ(DosDevIOCtl(handle, IOCTL_ASYNC, ASYNC_SETLINECTRL, sevenOddTwo, 3, nullptr, 0), NO_ERROR);
    // Both ends of a pseudo-terminal share one set of line settings, so the master shows what the
    // port set on the slave.
    const PeerLineSettings seen = ReadPeerLineSettings(modem.Master());
    EXPECT_EQ(seen.outputSpeed, 9600u);
    EXPECT_EQ(seen.inputSpeed, 9600u);
    // What a pseudo-terminal keeps of the character format: it forces CS8 and no parity.
    EXPECT_TRUE(seen.oddParity);
    EXPECT_TRUE(seen.twoStopBits);
    DosClose(handle);
}

TEST_F(SerialPort, MalformedRequestsAreRefused)
{
    HFILE handle = 0;
    ASSERT_EQ(OpenCom(handle), NO_ERROR);
    struct Request {
        ULONG category;
        ULONG function;
        std::vector<std::uint8_t> param;
        ULONG dataLen;
        APIRET result;
    };
    std::uint8_t data[4] = {};
    // Each row breaks one thing: the category, the function code, the room for the answer (3 or 2
    // bytes where 4 are needed), the packet length, or a value. Values refused are rate 0, 9 or 4
    // data bits, parity 5 and stop bits 1; two stop bits, with the value 2, are accepted elsewhere
    // in these tests.
    for (const Request& request : {
             Request{2, ASYNC_GETINQUECOUNT, {}, 4, ERROR_INVALID_FUNCTION},
             Request{IOCTL_ASYNC, 0x99, {}, 4, ERROR_INVALID_FUNCTION},
             Request{IOCTL_ASYNC, ASYNC_GETINQUECOUNT, {}, 3, ERROR_INVALID_PARAMETER},
             Request{IOCTL_ASYNC, ASYNC_GETOUTQUECOUNT, {}, 2, ERROR_INVALID_PARAMETER},
             Request{IOCTL_ASYNC, ASYNC_SETBAUDRATE, {0x40}, 0, ERROR_INVALID_PARAMETER},
             Request{IOCTL_ASYNC, ASYNC_SETBAUDRATE, {0, 0}, 0, ERROR_INVALID_PARAMETER},
             Request{IOCTL_ASYNC, ASYNC_SETLINECTRL, {8, 0}, 0, ERROR_INVALID_PARAMETER},
             Request{IOCTL_ASYNC, ASYNC_SETLINECTRL, {9, 0, 0}, 0, ERROR_INVALID_PARAMETER},
             Request{IOCTL_ASYNC, ASYNC_SETLINECTRL, {4, 0, 0}, 0, ERROR_INVALID_PARAMETER},
             Request{IOCTL_ASYNC, ASYNC_SETLINECTRL, {8, 5, 0}, 0, ERROR_INVALID_PARAMETER},
             Request{IOCTL_ASYNC, ASYNC_SETLINECTRL, {8, 0, 1}, 0, ERROR_INVALID_PARAMETER},
         }) {
        // data() of an empty vector may or may not be null, so the null pointer is passed
        // explicitly.
        const void* param = request.param.empty() ? nullptr : request.param.data();
        EXPECT_EQ(DosDevIOCtl(handle, request.category, request.function, param,
                              static_cast<ULONG>(request.param.size()), data, request.dataLen),
                  request.result)
            << "function " << request.function << ", " << request.param.size() << "-byte packet";
    }
    DosClose(handle);
}

TEST_F(SerialPort, LineSettingsComeBackAsTheOpenFoundThem)
{
    // The settings must differ from those the port uses while open; otherwise the comparison at
    // the end could pass with nothing restored.
    ScramblePeerLineSettings(modem.Master());
    const PeerLineSettings before = ReadPeerLineSettings(modem.Master());
    HFILE handle = 0;
    ASSERT_EQ(OpenCom(handle), NO_ERROR);
    // Low byte first again: 0x3840 = 14400.
    const std::uint8_t rate[2] = {0x40, 0x38}; // 14400, a rate of no standard code
    ASSERT_EQ(DosDevIOCtl(handle, IOCTL_ASYNC, ASYNC_SETBAUDRATE, rate, 2, nullptr, 0), NO_ERROR);
    // Proves that the open really changed the line, so that the close has something to put back.
    ASSERT_TRUE(ReadPeerLineSettings(modem.Master()).raw);
    ASSERT_EQ(DosClose(handle), NO_ERROR);
    EXPECT_EQ(ReadPeerLineSettings(modem.Master()), before);
}

struct HandshakeCase : NamedCase {
    bool hardwareHandshake;
};

// SerialPort is a plain fixture, so the parameter comes in through WithParamInterface and not
// through TestWithParam, which would bring in testing::Test a second time.
class FlowControl : public SerialPort, public testing::WithParamInterface<HandshakeCase> {};

// A driver that sends XOFF when its input runs full would put it among the bytes of a
// command; XON and XOFF from the modem would stop the output. The hardware handshake is the
// user's to choose and stays as set.
TEST_P(FlowControl, NoXonXoffEitherWayWhileOpenTheHandshakeAsFoundAndAllBackAtClose)
{
    ScramblePeerLineSettings(modem.Master());
    // Comes after the scrambling, which could overwrite it, and before the snapshot, which must
    // include it.
    SetPeerHardwareHandshake(modem.Master(), GetParam().hardwareHandshake);
    const PeerLineSettings before = ReadPeerLineSettings(modem.Master());
    // If any of the three were off already, the checks on the open port would prove nothing.
    ASSERT_TRUE(before.outputXonXoff && before.inputXonXoff && before.restartOnAnyByte);
    HFILE handle = 0;
    ASSERT_EQ(OpenCom(handle), NO_ERROR);
    const PeerLineSettings open = ReadPeerLineSettings(modem.Master());
    EXPECT_FALSE(open.outputXonXoff);
    EXPECT_FALSE(open.inputXonXoff);
    EXPECT_FALSE(open.restartOnAnyByte);
    EXPECT_EQ(open.hardwareHandshake, GetParam().hardwareHandshake);
    ASSERT_EQ(DosClose(handle), NO_ERROR);
    EXPECT_EQ(ReadPeerLineSettings(modem.Master()), before);
}

INSTANTIATE_TEST_SUITE_P(SerialPort, FlowControl,
                         testing::Values(HandshakeCase{"RtsCtsOn", true}, HandshakeCase{"RtsCtsOff", false}),
                         ByCaseName());

// Minicom finds the lock while the port is open, also when a crashed program had left one,
// or an earlier run of this one under the same PID.
TEST_F(SerialPort, HoldsItsUucpLockWhileOpenAndRemovesItAtCloseTakingOverAStaleOne)
{
    OtherProcess crashed;
    crashed.End();
    // Three rounds: no lock file (0), one of a process that has ended, and one with our own PID
    // that no open port stands behind. All three must end in a normal open.
    for (const pid_t staleBefore : {0, crashed.Pid(), getpid()}) {
        if (staleBefore != 0) {
            std::ofstream(LockFile()) << UucpLockText(staleBefore);
        }
        HFILE handle = 0;
        ASSERT_EQ(OpenCom(handle), NO_ERROR) << "stale lock before of process " << staleBefore;
        EXPECT_EQ(Slurp(LockFile()), UucpLockText(getpid()));
        ASSERT_EQ(DosClose(handle), NO_ERROR);
        EXPECT_FALSE(std::filesystem::exists(LockFile()));
    }
}

// As with a name from /dev/serial/by-id: minicom, given the device itself, looks for the
// device's lock.
TEST_F(SerialPort, TheLockOfADeviceNamedThroughALinkCarriesTheDevicesName)
{
    char folder[] = "/tmp/tovik-link-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::filesystem::path link = std::filesystem::path(folder) / "usb-modem-port0";
    std::filesystem::create_symlink(modem.SlavePath(), link);
    setenv("COM5", link.c_str(), 1);
    // The name the lock would get if it were made from the link path as given; no file of that
    // name may appear.
    const std::filesystem::path lockOfTheLink = std::filesystem::path(UucpLockFolder()) / UucpLockName(link);
    HFILE handle = 0;
    ASSERT_EQ(OpenCom(handle), NO_ERROR);
    EXPECT_EQ(Slurp(LockFile()), UucpLockText(getpid()));
    EXPECT_FALSE(std::filesystem::exists(lockOfTheLink));
    ASSERT_EQ(DosClose(handle), NO_ERROR);
    EXPECT_FALSE(std::filesystem::exists(LockFile()));
    std::filesystem::remove_all(folder);
}

TEST_F(SerialPort, ALiveProgramsLockRefusesAndTheDeviceStaysAsItWas)
{
    // Has to stay alive until the end of the test: the lock refuses only as long as its process
    // runs.
    const OtherProcess minicom;
    std::ofstream(LockFile()) << UucpLockText(minicom.Pid());
    // Scrambled so that an open that touched the line before looking at the lock would show in the
    // comparison at the end.
    ScramblePeerLineSettings(modem.Master());
    const PeerLineSettings before = ReadPeerLineSettings(modem.Master());
    HFILE handle = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(OpenCom(handle), ERROR_SHARING_VIOLATION);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("process " + std::to_string(minicom.Pid())), std::string::npos) << said;
    EXPECT_NE(said.find(LockFile().string()), std::string::npos) << said;
    // The refused open must neither remove nor rewrite the other program's lock. TearDown clears
    // it away.
    EXPECT_EQ(Slurp(LockFile()), UucpLockText(minicom.Pid()));
    EXPECT_EQ(ReadPeerLineSettings(modem.Master()), before);
}

// picocom and tio take flock and write no lock file: they refuse us, and no lock of ours
// may be left behind to refuse the next program.
TEST_F(SerialPort, AnOpenThatFlockRefusesLeavesNoLockFile)
{
    const int picocom = open(modem.SlavePath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(picocom, 0);
    // Locks the device but writes no lock file, so the open is refused by the flock alone.
    ASSERT_EQ(flock(picocom, LOCK_EX | LOCK_NB), 0);
    HFILE handle = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(OpenCom(handle), ERROR_SHARING_VIOLATION);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(std::filesystem::exists(LockFile()));
    close(picocom);
}

} // namespace
