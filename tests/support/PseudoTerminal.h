#pragma once

#include <chrono>
#include <string>
#include <string_view>

// A pseudo-terminal whose master side the test holds, playing the modem. The program opens
// the slave side as its COM port: ServeAs(n) points the variable COMn at it.
class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    int Master() const { return master_; }
    const std::string& SlavePath() const { return slavePath_; }

    void ServeAs(unsigned comNumber) const;

    // Writes every byte, waiting while the slave side's input is full; false when the
    // program has not taken them all within the wait.
    bool Send(std::string_view bytes, std::chrono::milliseconds wait = std::chrono::seconds(10)) const;
    // What the program sent, until count bytes have come or the wait is over.
    std::string Receive(std::size_t count, std::chrono::milliseconds wait = std::chrono::seconds(5)) const;
    // Everything the program sends within the wait.
    std::string ReceiveFor(std::chrono::milliseconds wait) const;

    // As when the modem's cable is pulled: the slave side sees a hang-up.
    void CloseMaster();

private:
    int master_ = -1;
    std::string slavePath_;
};

// The slave side's settings as the kernel holds them, read through the master.
struct PeerLineSettings {
    unsigned inputSpeed;
    unsigned outputSpeed;
    unsigned dataBits;
    bool parity;
    bool oddParity;
    bool twoStopBits;
    bool raw;
    bool ignoresModemLines;
    bool receiverOn;
    // XON/XOFF obeyed in what the slave side sends (IXON), sent by it when its input fills
    // (IXOFF), and any byte restarting its output (IXANY).
    bool outputXonXoff;
    bool inputXonXoff;
    bool restartOnAnyByte;
    bool hardwareHandshake; // RTS/CTS

    bool operator==(const PeerLineSettings&) const = default;
};

// Through the master, or through any descriptor open on the slave side.
PeerLineSettings ReadPeerLineSettings(int fd);

// As any program finds them that opens the device at that path.
PeerLineSettings DeviceLineSettings(const std::string& path);
// Whether the device at that path refuses opens of anyone but root (TIOCEXCL). A flag of the
// slave side that the master does not see.
bool DeviceBarsOtherOpens(const std::string& path);

// Puts the slave side into a state the program must undo: 9600 bit/s, two stop bits, odd
// parity, line editing, output and input mapping, XON/XOFF both ways, no CLOCAL. A
// pseudo-terminal always keeps eight data bits and no parity checking, whatever it is told.
void ScramblePeerLineSettings(int master);

void SetPeerHardwareHandshake(int master, bool on);

// Puts the slave side into raw mode, as the simulated modem leaves its own.
void MakePeerRaw(int master);
