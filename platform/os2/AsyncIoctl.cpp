/*
 * Answers the device-control calls a program makes on an open port handle. DosDevIOCtl looks the
 * handle up, picks the request by category and function, and hands the raw parameter or data
 * packet to a helper that checks its length, decodes or fills it byte by byte, and calls the tty
 * functions. Those return an errno, which becomes one of the layer's result codes on the way back.
 */
#include "platform/os2/LineSettings.h"
#include "platform/os2/PortTable.h"
#include "platform/os2/QueueCounts.h"
#include "platform/os2/SerialDevice.h"
#include "platform/os2/SerialPort.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// The driver's queues are not what the tty has; the counts are given against this size.
constexpr unsigned NominalQueueSize = 4096;
constexpr ULONG QueueCountPacketLength = 4;

APIRET DeviceResult(int error)
{
    return error == 0 ? NO_ERROR : ERROR_GEN_FAILURE;
}

APIRET SetBitRatePacket(int fd, const void* param, ULONG paramLen)
{
    if (param == nullptr || paramLen < 2) {
        return ERROR_INVALID_PARAMETER;
    }
    // The rate is a 16-bit word, low byte first: 0x80 0x25 is 0x2580, or 9600. Bytes past the
    // second are ignored.
    const auto* bytes = static_cast<const std::uint8_t*>(param);
    const unsigned rate = bytes[0] | (bytes[1] << 8);
    if (rate == 0) {
        return ERROR_INVALID_PARAMETER;
    }
    return DeviceResult(SetBitRate(fd, rate));
}

std::optional<CharacterFormat> DecodeLineControl(const std::uint8_t* bytes)
{
    const unsigned dataBits = bytes[0];
    const unsigned parity = bytes[1];
    const unsigned stopBits = bytes[2];
    // Stop-bit code 1 (one and a half) has no meaning on Linux beyond five data bits.
    if (dataBits < 5 || dataBits > 8 || parity > 4 || (stopBits != 0 && stopBits != 2)) {
        return std::nullopt;
    }
    // The cast relies on Parity listing its values in the packet's order, None as 0 to Space as 4;
    // reordering the enum would change what programs set.
    return CharacterFormat{dataBits, static_cast<Parity>(parity), stopBits == 2};
}

APIRET SetLineControlPacket(int fd, const void* param, ULONG paramLen)
{
    if (param == nullptr || paramLen < 3) {
        return ERROR_INVALID_PARAMETER;
    }
    const std::optional<CharacterFormat> format = DecodeLineControl(static_cast<const std::uint8_t*>(param));
    if (!format) {
        return ERROR_INVALID_PARAMETER;
    }
    return DeviceResult(SetCharacterFormat(fd, *format));
}

void PutWord(std::uint8_t* at, unsigned value)
{
    // A larger value is capped rather than cut to its low 16 bits, so 65536 reads as 65535 and not
    // as an empty queue.
    const unsigned word = std::min(value, 0xFFFFu);
    at[0] = static_cast<std::uint8_t>(word & 0xFF);
    at[1] = static_cast<std::uint8_t>(word >> 8);
}

template <typename Query>
APIRET QueueCountPacket(void* data, ULONG dataLen, Query query)
{
    if (data == nullptr || dataLen < QueueCountPacketLength) {
        return ERROR_INVALID_PARAMETER;
    }
    // The packet is written only after the query succeeds; on failure the caller's buffer keeps
    // what it held.
    unsigned count = 0;
    const int error = query(count);
    if (error != 0) {
        return DeviceResult(error);
    }
    auto* packet = static_cast<std::uint8_t*>(data);
    PutWord(packet, count);
    PutWord(packet + 2, NominalQueueSize);
    return NO_ERROR;
}

} // namespace

APIRET DosDevIOCtl(HFILE handle, ULONG category, ULONG function, const void* param, ULONG paramLen, void* data,
                   ULONG dataLen)
{
    // Holding this reference keeps the descriptor open to the end of the call, even if another
    // thread closes the handle meanwhile.
    const std::shared_ptr<SerialDevice> device = FindOpenPort(handle);
    if (!device) {
        return ERROR_INVALID_HANDLE;
    }
    const int fd = device->Descriptor();
    if (category == IOCTL_GENERAL && function == DEV_FLUSHINPUT) {
        return DeviceResult(DiscardReceiveQueue(fd));
    }
    if (category != IOCTL_ASYNC) {
        return ERROR_INVALID_FUNCTION;
    }
    switch (function) {
    case ASYNC_SETBAUDRATE:
        return SetBitRatePacket(fd, param, paramLen);
    case ASYNC_SETLINECTRL:
        return SetLineControlPacket(fd, param, paramLen);
    case ASYNC_GETINQUECOUNT:
        return QueueCountPacket(data, dataLen, [fd](unsigned& count) { return ReceiveQueueCount(fd, count); });
    case ASYNC_GETOUTQUECOUNT:
        return QueueCountPacket(data, dataLen,
                                [fd](unsigned& count) { return TransmitQueueCount(fd, NominalQueueSize, count); });
    default:
        return ERROR_INVALID_FUNCTION;
    }
}
