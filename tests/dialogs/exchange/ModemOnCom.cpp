/*
 * Puts a simulated modem behind a numbered port: SetUp starts it and publishes its terminal path
 * as an environment variable, which must happen before OpenPort opens that number on the program's
 * connection.
 */
#include "tests/dialogs/exchange/ModemOnCom.h"

#include "dialogs/Unit3.h"
#include "link/Unit4.h"
#include "link/Unit5.h"

#include <cstdlib>

void ModemOnCom::SetUp()
{
    modem.Start();
    setenv(("COM" + std::to_string(Com)).c_str(), modem.SlavePath().c_str(), 1);
    // Milliseconds come last in EncodeTime, so silence costs a test 0.3 seconds.
    ReplyTimeout = EncodeTime(0, 0, 0, TimeoutMs);
}

void ModemOnCom::OpenPort()
{
    ModemConnection->PortNumber = Com;
    ModemConnection->OpenPort();
}

std::string ModemOnCom::BytesReceived() const
{
    std::string bytes;
    for (const modemsim::Event& event : modem.Events()) {
        if (event.direction == modemsim::Direction::Received) {
            bytes += event.bytes;
        }
    }
    return bytes;
}
