#include "link/Unit4.h"

#include "platform/classlib/Conversions.h"
#include "platform/os2/SerialPort.h"

namespace {

constexpr char CR = 13;

// 14400 bit/s, little-endian.
constexpr std::uint8_t BitRatePacket[2] = {0x40, 0x38};
// 8 data bits, no parity, one stop bit; the driver reads only these three leading bytes,
// the rest is the packet's fixed form.
constexpr std::uint8_t LineControlPacket[13] = {8, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};

} // namespace

TmodemConnection::TmodemConnection()
    : InThread(std::make_unique<TcomportThread>(true)), OutThread(std::make_unique<TcomportOutThread>(true))
{
}

TmodemConnection::~TmodemConnection()
{
    StopThreads();
    ClosePort();
}

void TmodemConnection::OpenPort()
{
    ClosePort();
    const ShortString name = "COM" + IntToStr(PortNumber);
    if (DosOpen(name, PortHandle, OPEN_ACTION_OPEN_IF_EXISTS,
                OPEN_FLAGS_FAIL_ON_ERROR | OPEN_SHARE_DENYREADWRITE | OPEN_ACCESS_READWRITE) != NO_ERROR) {
        PortHandle = 0;
        throw EInitPortError("Error initiating port");
    }
    InThread->PortHandle = PortHandle;
    InThread->Resume();
    OutThread->PortHandle = PortHandle;
    OutThread->Resume();
    // A port that refuses a setting keeps what it has and still counts as open.
    DosDevIOCtl(PortHandle, IOCTL_ASYNC, ASYNC_SETBAUDRATE, BitRatePacket, sizeof BitRatePacket, nullptr, 0);
    DosDevIOCtl(PortHandle, IOCTL_ASYNC, ASYNC_SETLINECTRL, LineControlPacket, sizeof LineControlPacket, nullptr, 0);
}

void TmodemConnection::ClosePort()
{
    if (PortHandle != 0) {
        DosClose(PortHandle);
    }
    PortHandle = 0;
}

void TmodemConnection::SendCommand(const ShortString& command)
{
    OutThread->Write(CommandFrame(command));
}

ShortString TmodemConnection::ReadLine()
{
    return InThread->ReadLine();
}

ShortString TmodemConnection::ReadLine(TDateTime deadline)
{
    return InThread->ReadLine(deadline);
}

char TmodemConnection::ReadChar()
{
    return static_cast<char>(InThread->ReadByte());
}

char TmodemConnection::PeekChar()
{
    return static_cast<char>(InThread->PeekByte());
}

bool TmodemConnection::HasInput()
{
    return !InThread->IsEmpty();
}

bool TmodemConnection::OutputEmpty()
{
    return OutThread->IsEmpty();
}

bool TmodemConnection::DeviceGone()
{
    return InThread->HandleDead();
}

bool TmodemConnection::InputEnded()
{
    // Looked at before the ring: what the reader moved before the device went is in it by then.
    const bool gone = DeviceGone();
    return gone && !HasInput();
}

void TmodemConnection::ClearInput()
{
    InThread->ClearBuffer();
}

void TmodemConnection::AwaitInput()
{
    InThread->AwaitBytes();
}

void TmodemConnection::AwaitOutputEmpty()
{
    OutThread->AwaitEmpty();
}

void TmodemConnection::StopThreads()
{
    // A thread's destructor sets its stop flag and waits until its loop has ended.
    InThread.reset();
    OutThread.reset();
}

ShortString CommandFrame(const ShortString& command)
{
    ShortString frame = "AT";
    frame += UpperCase(command).view();
    frame += CR;
    return frame;
}

void Unit4Init()
{
}
