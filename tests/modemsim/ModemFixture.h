#pragma once

#include "tests/modemsim/SlaveClient.h"
#include "tools/modemsim/Modem.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// How the modem frames its answers when a line arrives: echo on or off, verbose or
// numeric result codes.
enum class Framing { EchoVerbose, Verbose, EchoNumeric, Numeric };

struct AnswerRow {
    Framing framing;
    std::string line;     // without its CR
    std::string expected; // every byte of the answer
};

// A started modem in its default state with a client on its slave.
class ModemFixture : public ::testing::Test {
protected:
    void SetUp() override;

    void SetFraming(Framing framing);
    void ExpectAnswer(const std::string& line, const std::string& expected);
    // Each row in turn, on the one modem, so a row may read what an earlier one set; then
    // checks that no stray byte followed the last answer.
    void ExpectAnswers(const std::vector<AnswerRow>& rows);
    void ExpectSilence();

    modemsim::Modem modem;
    std::unique_ptr<SlaveClient> client;
};

// The endings of an answer.
inline const std::string Ok = "\r\nOK\r\n";
inline const std::string Error = "\r\nERROR\r\n";
