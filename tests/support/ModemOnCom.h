#pragma once

#include "tools/modemsim/Modem.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

// A simulated modem on its own pseudo-terminal, found by the program as COM 3, with the
// reply time-out cut short so that silence is quick to test. The connection is the program's
// one, shared by every test of the process: each test leaves it with nothing queued for the
// writer and nothing received.
class ModemOnCom : public testing::Test {
protected:
    static constexpr std::uint16_t Com = 3;
    static constexpr unsigned TimeoutMs = 300;

    void SetUp() override;
    void TearDown() override;

    // Opens COM 3 through the program's connection, with nothing received yet, as the search
    // dialog has it before it asks.
    void OpenPort();
    // Every byte the modem has received, in order.
    std::string BytesReceived() const;

    modemsim::Modem modem;
};
