#include "tests/support/ModemOnCom.h"

#include "dialogs/Unit3.h"
#include "link/Unit4.h"
#include "link/Unit5.h"
#include "tests/support/PseudoTerminal.h"
#include "tests/support/WaitUntil.h"

#include <chrono>
#include <cstdlib>

void ModemOnCom::SetUp()
{
    modem.Start();
    setenv(("COM" + std::to_string(Com)).c_str(), modem.SlavePath().c_str(), 1);
    ReplyTimeout = EncodeTime(0, 0, 0, TimeoutMs);
}

void ModemOnCom::TearDown()
{
    // Commands that a test's modem never took (it was unplugged, say) go out to a port that
    // nobody answers on, not to the next test's modem.
    if (!ModemConnection->OutputEmpty()) {
        const PseudoTerminal drain;
        drain.ServeAs(Com);
        OpenPort();
        WaitUntil([] { return ModemConnection->OutputEmpty(); }, std::chrono::seconds(5));
        EXPECT_TRUE(ModemConnection->OutputEmpty()) << "the writer kept what the test left queued";
    }
    ModemConnection->ClosePort();
    ModemConnection->ClearInput();
}

void ModemOnCom::OpenPort()
{
    ModemConnection->PortNumber = Com;
    ModemConnection->OpenPort();
    ModemConnection->ClearInput();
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
