#pragma once

#include <string>

namespace modemsim {

// The modem's end of the serial line: the master side of a pseudo-terminal whose slave side
// stands in for the COM port.
//
// It keeps one descriptor of the slave open for the whole life of the line. Without it the
// master reports a hang-up (and reads fail with EIO) every time the client closes the port,
// and the line could not be told apart from one whose modem has gone. The descriptor never
// takes a lock, so a client's flock on the slave path is not disturbed. It never reads
// either: what the modem sent and the client left unread stays for the next client that
// opens the port.
class PseudoTerminal {
public:
    PseudoTerminal(); // throws std::system_error
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    int Master() const { return master_; } // -1 once closed
    bool IsOpen() const { return master_ >= 0; }
    const std::string& SlavePath() const { return slavePath_; }

    // On a pseudo-terminal the exclusive mode (TIOCEXCL) that a client sets outlives its
    // close, since the master keeps the terminal alive; every later open by a user without
    // CAP_SYS_ADMIN would then fail with EBUSY, which a real COM port never does once it is
    // closed. So the mode is cleared again; the flock on the slave path stays the lock that
    // keeps two programs off one port.
    void ReleaseExclusive() const;

    // Cuts the line: the slave hangs up and its path disappears.
    void Close();

private:
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
};

} // namespace modemsim
