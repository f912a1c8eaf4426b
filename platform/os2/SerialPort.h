#pragma once

#include "platform/os2/Os2Types.h"
#include "platform/rtl/ShortString.h"

// The serial port calls of the control program, on a Linux tty.
//
// "COM" n names the device in the environment variable COMn when it is set, otherwise
// /dev/ttyS(n-1); n runs from 1 to HighestPort (ComDeviceName.cpp). A port is opened for exclusive use: another
// process that holds the device (a UUCP lock file of a live process, flock, TIOCEXCL) makes
// the open fail. Every failed open writes one line to standard error saying why, since the
// program itself only reports that the port could not be opened.
//
// Handles count up from 1 and are never reused, so a thread that still holds the handle of
// a closed port gets ERROR_INVALID_HANDLE and never reaches another device. DosClose puts
// the line settings back as the open found them and gives up the exclusive hold at once,
// so the device can be opened again straight away; a call running on the old handle at
// that moment finishes on its own descriptor.

constexpr ULONG OPEN_ACTION_OPEN_IF_EXISTS = 0x0001;
constexpr ULONG OPEN_ACCESS_READWRITE = 0x0002;
constexpr ULONG OPEN_SHARE_DENYREADWRITE = 0x0010;
constexpr ULONG OPEN_FLAGS_FAIL_ON_ERROR = 0x2000;

// Category and functions of DosDevIOCtl for asynchronous communication.
constexpr ULONG IOCTL_ASYNC = 1;
// Parameter packet: 16-bit bit rate, little-endian. Any rate is accepted.
constexpr ULONG ASYNC_SETBAUDRATE = 0x41;
// Parameter packet: data bits (5 to 8), parity (0 none, 1 odd, 2 even, 3 mark, 4 space),
// stop bits (0 one, 2 two); only these three leading bytes are read.
constexpr ULONG ASYNC_SETLINECTRL = 0x42;
// Data packet for both: 16-bit count of bytes in the queue, 16-bit size of the queue.
constexpr ULONG ASYNC_GETINQUECOUNT = 0x68;
constexpr ULONG ASYNC_GETOUTQUECOUNT = 0x69;

// Category and function of DosDevIOCtl for any device: discard what the driver has received
// and nobody has read yet. No packets.
constexpr ULONG IOCTL_GENERAL = 0x0B;
constexpr ULONG DEV_FLUSHINPUT = 0x01;

// Only an open of an existing device for exclusive reading and writing is supported:
// other flags or modes give ERROR_INVALID_PARAMETER.
APIRET DosOpen(const ShortString& name, HFILE& handle, ULONG openFlags, ULONG openMode);
APIRET DosClose(HFILE handle);

// The receive-queue query waits a while for input when none is waiting (ReceiveWaitMs in
// QueueCounts.cpp), and the transmit-queue query for room when the device takes no more
// (TransmitWaitMs), so that a thread polling an idle or stalled port does not hold a core.
// The transmit queue counts as full whenever the device would refuse a write, so a byte
// written after the query has reported room is taken. On a device that has hung up both
// fail at once (ERROR_GEN_FAILURE).
APIRET DosDevIOCtl(HFILE handle, ULONG category, ULONG function, const void* param, ULONG paramLen, void* data,
                   ULONG dataLen);

// Neither waits: with nothing to read, or no room, they succeed with actual 0.
APIRET DosRead(HFILE handle, void* buffer, ULONG length, ULONG& actual);
APIRET DosWrite(HFILE handle, const void* buffer, ULONG length, ULONG& actual);
