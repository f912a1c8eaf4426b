#pragma once

// The connection to the modem on one COM port.

#include "link/Unit5.h"
#include "platform/classlib/Exception.h"
#include "platform/os2/Os2Types.h"
#include "platform/rtl/ShortString.h"

#include <cstdint>
#include <memory>

// Raised by TmodemConnection::OpenPort, always with "Error initiating port".
class EInitPortError : public Exception {
public:
    using Exception::Exception;
};

// Owns the reader and writer threads, opens the port and sets its line, frames each AT
// command and hands out the received lines and bytes. Every call comes from the main thread.
//
// The threads are created suspended and start with the first successful OpenPort; from
// then on they run until StopThreads. At shut-down the program calls StopThreads and
// ClosePort before it deletes the connection; the destructor still stops the threads it owns
// and closes the port, so the connection never leaves a thread running on freed objects.
class TmodemConnection {
public:
    TmodemConnection();
    virtual ~TmodemConnection();
    TmodemConnection(const TmodemConnection&) = delete;
    TmodemConnection& operator=(const TmodemConnection&) = delete;

    // Closes the port opened before, opens "COM" PortNumber for exclusive use, hands the
    // handle to both threads and starts them, then sets 14400 bit/s, 8N1. Raises
    // EInitPortError when the port cannot be opened; the old port is closed all the same.
    void OpenPort();
    void ClosePort();

    // Queues "AT", the text in upper case and CR, cut to 255 characters, and returns at once.
    void SendCommand(const ShortString& command);
    // The next reply line; raises Exception "Timeout" after ReplyTimeout of silence, and at
    // once when the device has gone and nothing of the line is left to read.
    ShortString ReadLine();
    // The same, and "Timeout" also once deadline has passed while the line is still
    // arriving, so that a device that never ends its line cannot hold the caller.
    ShortString ReadLine(TDateTime deadline);
    // The next received byte; only after HasInput() has said true.
    char ReadChar();
    // The byte ReadChar would take, left for it; only after HasInput() has said true.
    char PeekChar();
    // Looks only at what the reader thread has already moved out of the driver.
    bool HasInput();
    // True once the writer has taken every queued byte, not once they have left the port.
    bool OutputEmpty();
    // True once the device behind the open port has hung up or failed: nothing it was sent
    // leaves, and nothing more arrives.
    bool DeviceGone();
    // True once the device has gone and every byte it sent before has been taken.
    bool InputEnded();
    // Drops every byte received so far, in the reader's ring and in the driver's queue.
    void ClearInput();
    // The waits of the callers block here in place of polling: each returns at once when
    // its condition already holds, otherwise once a port thread has changed it or after
    // LinkWaitLimit, whichever comes first. Callers test their condition again afterwards.
    void AwaitInput();
    void AwaitOutputEmpty();
    // Stops and frees both threads; afterwards the connection may only be deleted. Calling
    // it again does nothing.
    virtual void StopThreads();

    HFILE PortHandle = 0;
    std::unique_ptr<TcomportThread> InThread;
    std::unique_ptr<TcomportOutThread> OutThread;
    std::uint16_t PortNumber = 0;
};

// "AT", the command text in upper case and CR, cut to a short string's 255 characters: the
// bytes SendCommand queues for the command.
ShortString CommandFrame(const ShortString& command);

// Nothing to set up.
void Unit4Init();
