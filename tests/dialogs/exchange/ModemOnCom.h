#pragma once

#include "tools/modemsim/Modem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// A simulated modem on its own pseudo-terminal, found by the program as COM 3, with the
// reply time-out cut short so that silence is quick to test. The connection is the program's
// one: CTest runs each test in a process of its own, so no test meets bytes that an earlier
// one left queued.
class ModemOnCom : public testing::Test {
protected:
    static constexpr std::uint16_t Com = 3;
    static constexpr unsigned TimeoutMs = 300;

    void SetUp() override;

    // Opens COM 3 through the program's connection, as the search dialog does.
    void OpenPort();
    // Every byte the modem has received, in order.
    std::string BytesReceived() const;

    modemsim::Modem modem;
};
