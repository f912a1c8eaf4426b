/*
 * Gives each test a running modem with a connected client, and compares what the client reads with
 * the expected bytes.
 */
#include "tests/modemsim/ModemFixture.h"

void ModemFixture::SetUp()
{
    modem.Start();
    client = std::make_unique<SlaveClient>(modem.SlavePath());
}

void ModemFixture::SetFraming(Framing framing)
{
    // Changes a copy of the current state, so that whatever earlier lines have set is kept.
    modemsim::State state = modem.GetState();
    state.active.echo = framing == Framing::EchoVerbose || framing == Framing::EchoNumeric;
    state.active.verbose = framing == Framing::EchoVerbose || framing == Framing::Verbose;
    modem.SetState(state);
}

void ModemFixture::ExpectAnswer(const std::string& line, const std::string& expected)
{
    // Reads no more than the expected size; surplus bytes stay unread until ExpectSilence or the
    // next answer finds them.
    EXPECT_EQ(client->Exchange(line, expected.size()), expected) << "line " << line;
}

void ModemFixture::ExpectAnswers(const std::vector<AnswerRow>& rows)
{
    for (const AnswerRow& row : rows) {
        SetFraming(row.framing);
        ExpectAnswer(row.line, row.expected);
    }
    ExpectSilence();
}

void ModemFixture::ExpectSilence()
{
    EXPECT_EQ(client->ReadFor(std::chrono::milliseconds(50)), "");
}
