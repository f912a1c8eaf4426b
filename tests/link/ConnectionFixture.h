#pragma once

#include "link/Unit4.h"
#include "tests/support/PseudoTerminal.h"

#include <gtest/gtest.h>

// A connection on COM5, which is a pseudo-terminal whose master plays the modem; the reply
// time-out is cut to 400 ms so that silence is quick to test.
class ConnectionOnPseudoTerminal : public testing::Test {
protected:
    static constexpr std::uint16_t Com = 5;
    static constexpr unsigned TimeoutMs = 400;

    void SetUp() override
    {
        Unit5Init();
        Unit4Init();
        ReplyTimeout = EncodeTime(0, 0, 0, TimeoutMs);
        modem.ServeAs(Com);
        connection.PortNumber = Com;
    }

    PseudoTerminal modem;
    TmodemConnection connection;
};
