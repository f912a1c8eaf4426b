/*
 * Opens, closes, reads and writes serial ports by handle. DosOpen turns the name into a number, a
 * path and a device held for exclusive use, then enters it in the port table; the other calls find
 * the device there by its handle. Errno values are translated to result codes here, and reads and
 * writes do not wait, because the descriptor is non-blocking.
 */
#include "platform/os2/SerialPort.h"

#include "platform/os2/ComDeviceName.h"
#include "platform/os2/OpenFailureReport.h"
#include "platform/os2/PortTable.h"
#include "platform/os2/SerialDevice.h"

#include <cerrno>
#include <unistd.h>

namespace {

constexpr ULONG ExclusiveReadWrite = OPEN_SHARE_DENYREADWRITE | OPEN_ACCESS_READWRITE;

APIRET OpenError(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return ERROR_ACCESS_DENIED;
    case EWOULDBLOCK:
    case EBUSY:
        return ERROR_SHARING_VIOLATION;
    default:
        return ERROR_OPEN_FAILED;
    }
}

bool WouldWait(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

// A transfer that finds no data or no room is no failure: it moves nothing.
APIRET TransferResult(ssize_t moved, ULONG& actual, APIRET fault)
{
    // A transfer may move fewer bytes than asked; actual tells the caller how many, and the rest
    // is left to its next call.
    if (moved >= 0) {
        actual = static_cast<ULONG>(moved);
        return NO_ERROR;
    }
    actual = 0;
    return WouldWait(errno) ? NO_ERROR : fault;
}

} // namespace

APIRET DosOpen(const ShortString& name, HFILE& handle, ULONG openFlags, ULONG openMode)
{
    // openMode must contain all the bits of ExclusiveReadWrite, and may have others besides.
    if (openFlags != OPEN_ACTION_OPEN_IF_EXISTS || (openMode & ExclusiveReadWrite) != ExclusiveReadWrite) {
        return ERROR_INVALID_PARAMETER;
    }
    const unsigned number = ComPortNumber(name);
    if (number == 0) {
        ReportBadPortName(name);
        return ERROR_FILE_NOT_FOUND;
    }
    const std::string path = ComDevicePath(number);
    OpenFailure failure;
    std::shared_ptr<SerialDevice> device = SerialDevice::OpenExclusive(path, failure);
    if (!device) {
        ReportOpenFailure(name, path, failure);
        return OpenError(failure.Error);
    }
    handle = AddOpenPort(std::move(device));
    return NO_ERROR;
}

APIRET DosClose(HFILE handle)
{
    // Taking the handle out first lets just one of two concurrent closes reach the release; the
    // other gets ERROR_INVALID_HANDLE. The descriptor itself closes when the last reference goes,
    // so a read under way in another thread keeps a valid one.
    const std::shared_ptr<SerialDevice> device = RemoveOpenPort(handle);
    if (!device) {
        return ERROR_INVALID_HANDLE;
    }
    device->ReleaseExclusiveUse();
    return NO_ERROR;
}

APIRET DosRead(HFILE handle, void* buffer, ULONG length, ULONG& actual)
{
    actual = 0;
    const std::shared_ptr<SerialDevice> device = FindOpenPort(handle);
    if (!device) {
        return ERROR_INVALID_HANDLE;
    }
    return TransferResult(read(device->Descriptor(), buffer, length), actual, ERROR_READ_FAULT);
}

APIRET DosWrite(HFILE handle, const void* buffer, ULONG length, ULONG& actual)
{
    actual = 0;
    const std::shared_ptr<SerialDevice> device = FindOpenPort(handle);
    if (!device) {
        return ERROR_INVALID_HANDLE;
    }
    return TransferResult(write(device->Descriptor(), buffer, length), actual, ERROR_WRITE_FAULT);
}
