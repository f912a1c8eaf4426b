// A modem that is slow or says more than it was asked: every reply still reaches the command
// it answers, and what came late is logged, never taken for the next reply.

#include "link/Unit5.h"
#include "tests/dialogs/sequences/SequenceFixture.h"
#include "tests/support/DefaultRead.h"
#include "tests/support/Lines.h"
#include "tests/support/ModalPresser.h"
#include "tests/support/NamedCases.h"

#include <chrono>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace std::chrono_literals;
using modemsim::Fault;
using modemsim::Trigger;

// The bytes without their line breaks, so that a line the log holds in two pieces compares
// like the whole.
std::string Unbroken(const Lines& lines)
{
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
    }
    return bytes;
}

std::string Unbroken(std::string text)
{
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

// Everything the modem held that a read and a send carry.
auto Carried(const modemsim::State& state)
{
    auto shown = [](const modemsim::Profile& p) {
        return std::tuple(p.echo, p.verbose, p.connectReport, p.extendedResult, p.bundle, p.protocol, p.blockControl,
                          p.dcd, p.dtr, p.flowControl, p.dsr);
    };
    return std::tuple(state.msn, state.localNumbers, state.country, shown(state.stored[0]), shown(state.stored[1]));
}

class ReplyPairing : public Sequence {
protected:
    // What the read of the default modem shows, entry by entry.
    void ExpectTheDefaultReadShown()
    {
        const modemsim::State state = modemsim::DefaultState();
        for (std::int32_t n = 0; n < 8; ++n) {
            EXPECT_EQ(form->GetEdit(n + 1), ShortString(state.msn[static_cast<std::size_t>(n)].number)) << n;
        }
        for (std::int32_t n = 0; n < 6; ++n) {
            EXPECT_EQ(form->GetSpinEdit(n + 15), state.localNumbers[static_cast<std::size_t>(n)].digit) << n;
        }
        EXPECT_EQ(ProductLinesShown(), Lines(state.productInfo.begin(), state.productInfo.end()));
        EXPECT_EQ(form->ComboBox9->ItemIndex(), 5) << "Germany";
        EXPECT_EQ(Progress(), 23);
    }

    // The log after the read: whatever came late first, then every reply as the default read
    // gives it.
    Lines LateLinesBeforeTheRead()
    {
        const Lines log = Log();
        const Lines read = DefaultReadLog();
        EXPECT_GE(log.size(), read.size());
        if (log.size() < read.size()) {
            return {};
        }
        const auto late = log.end() - static_cast<std::ptrdiff_t>(read.size());
        EXPECT_EQ(Lines(late, log.end()), read);
        return Lines(log.begin(), late);
    }
};

std::string SixKilobytesOfInformation()
{
    std::string lines;
    for (int n = 0; lines.size() < 6000; ++n) {
        lines += "FURTHER INFORMATION LINE " + std::to_string(n) + " OF THE MODEM\r\n";
    }
    return lines + "OK\r\n";
}

struct PaceCase : NamedCase {
    unsigned bitsPerSecond;
};

class InformationBeyondTheIdentity : public ReplyPairing, public testing::WithParamInterface<PaceCase> {};

// The modem queues its answers behind the lines: at the line's real pace they arrive during
// the read, at once mostly before the read discards what came.
TEST_P(InformationBeyondTheIdentity, LeavesEveryValueInItsOwnControlAndTheSendWritesBackWhatTheModemHeld)
{
    const std::string tail = SixKilobytesOfInformation();
    // The search's "I3", its third line, not the read's.
    modem.AddFault(Trigger::Line(3), Fault::Tail(tail));
    modem.SetPacing(GetParam().bitsPerSecond);
    // The first reply comes only behind the whole tail, some seconds at the line's pace.
    ReplyTimeout = EncodeTime(0, 0, 10, 0);
    const auto held = Carried(modem.GetState());
    Read();
    ExpectTheDefaultReadShown();

    const Lines late = LateLinesBeforeTheRead();
    EXPECT_TRUE(Unbroken(tail + "ATE1V1\r\r\nOK\r\n").ends_with(Unbroken(late)))
        << "the late lines are logged in arrival order";

    ModalPresser noFailure("&Ok");
    ASSERT_TRUE(Send().pressed);
    EXPECT_FALSE(noFailure.Pressed());
    EXPECT_EQ(Carried(modem.GetState()), held);
    EXPECT_EQ(Progress(), 17);
}

INSTANTIATE_TEST_SUITE_P(TNotebookDlg1, InformationBeyondTheIdentity,
                         testing::Values(PaceCase{"AtOnce", 0}, PaceCase{"AtTheLinesPace", 14400}), ByCaseName());

struct LateCase : NamedCase {
    Fault fault;
    Lines late;
};

class LateAnswerToTheReadsEcho : public ReplyPairing, public testing::WithParamInterface<LateCase> {};

// The read's "E1V1" is answered after the pause that discards its answer: the answer comes in
// front of the first query's reply.
TEST_P(LateAnswerToTheReadsEcho, IsLoggedAndEveryReplyStillReachesItsOwnQuery)
{
    // The search's three lines come first.
    modem.AddFault(Trigger::Line(4), GetParam().fault);
    Read();
    ExpectTheDefaultReadShown();
    EXPECT_EQ(LateLinesBeforeTheRead(), GetParam().late);
}

INSTANTIATE_TEST_SUITE_P(TNotebookDlg1, LateAnswerToTheReadsEcho,
                         testing::Values(LateCase{"WholeAnswerDelayed", Fault::Delay(500ms), {"ATE1V1", "", "OK"}},
                                         // The echo comes within the pause and goes with it.
                                         LateCase{"BusyAfterTheEcho", Fault::Busy(500ms), {"", "OK"}}),
                         ByCaseName());

// Storing a profile takes the modem longer than the pause after "&W" n; the refused country
// must still be reported, not the late "OK" of a command before it.
TEST_F(ReplyPairing, ProfilesStoredLateAndTheCountryRefusedFailTheSend)
{
    Read();
    modem.AddFault(Trigger::Command("&W0"), Fault::Busy(600ms));
    modem.AddFault(Trigger::Command("&W1"), Fault::Busy(600ms));
    modem.AddFault(Trigger::Command("+GCI=42"), Fault::Error());
    ModalPresser failure("&Ok");
    ASSERT_TRUE(Send().pressed);
    EXPECT_TRUE(failure.Pressed());
    EXPECT_EQ(failure.Text(), "An error occured while communicating with the modem.");
    EXPECT_EQ(Progress(), 16);
    const Lines log = Log();
    EXPECT_EQ(Lines(log.end() - 4, log.end()), (Lines{"", "OK", "ERROR", "Error"}))
        << "the last reply before the country's, profile 1's \"V1E1\" without its echo";
    EXPECT_EQ(LogFile(), CrLfText(log));
}

// Profile 1 switches the echo off, so nothing tells "V1E1"'s reply from a late one but the
// order: the raw reply of "&W1" must have taken its own late answer first.
TEST_F(ReplyPairing, EchoRefusedAfterAProfileStoredLateFailsTheSend)
{
    Read();
    modem.AddFault(Trigger::Command("&W1"), Fault::Busy(600ms));
    // The 28 number commands, three for profile 0, and profile 1's command and "&W1" before it.
    modem.AddFault(Trigger::Line(modem.LinesReceived() + 34), Fault::Error());
    ModalPresser failure("&Ok");
    ASSERT_TRUE(Send().pressed);
    EXPECT_TRUE(failure.Pressed());
    EXPECT_EQ(Progress(), 15);
    const Lines log = Log();
    // "&W1"'s own reply, without an echo, then the refusal.
    EXPECT_EQ(Lines(log.end() - 4, log.end()), (Lines{"", "OK", "ERROR", "Error"}));
    EXPECT_EQ(CommandLines().back(), "ATV1E1");
}

// A modem that never echoes, whatever it is told: each reply ends at its final line once the
// line has stayed quiet, the read and the send run to their ends, and what the replies say
// without an echo reaches its controls (the stored profiles, the country), the rest not.
TEST_F(ReplyPairing, ModemThatNeverEchoesIsReadAndWrittenWhole)
{
    modem.AddFault(Trigger::EveryLine(), Fault::NoEcho());
    const modemsim::State held = modem.GetState();
    ModalPresser noFailure("&Ok");
    Read();
    EXPECT_FALSE(noFailure.Pressed());
    EXPECT_EQ(Progress(), 23);
    for (std::int32_t n = 0; n < 8; ++n) {
        EXPECT_EQ(form->GetEdit(n + 1), ShortString()) << "no echo, no value line: " << n;
    }
    EXPECT_TRUE(ProductLinesShown().empty());
    EXPECT_TRUE(form->GetCheckBox(37)) << "profile 0 echoes";
    EXPECT_FALSE(form->GetCheckBox(38)) << "profile 1 does not";
    EXPECT_EQ(form->ComboBox9->ItemIndex(), 5) << "Germany";
    EXPECT_EQ(Log().back(), "OK");

    ASSERT_TRUE(Send().pressed);
    EXPECT_FALSE(noFailure.Pressed());
    EXPECT_EQ(Progress(), 17);
    const modemsim::State written = modem.GetState();
    EXPECT_EQ(Carried(written), Carried([&] {
                  modemsim::State expected = held;
                  for (modemsim::MsnEntry& entry : expected.msn) {
                      entry = {};
                  }
                  for (modemsim::LocalNumber& entry : expected.localNumbers) {
                      entry = {.digit = 1, .options = 0};
                  }
                  return expected;
              }()))
        << "the numbers as the controls held them, everything else as the modem had it";
    EXPECT_EQ(Log().back(), "OK");
}

// Echoes in lower case are no echo for the value scan: those entries keep their controls,
// every other entry is read, and the read goes on to its end.
TEST_F(ReplyPairing, EchoInLowerCaseLeavesItsEntryAndTheReadGoesOn)
{
    modem.AddFault(Trigger::Command("&Z*0?"), Fault::LowerCaseEcho());
    modem.AddFault(Trigger::Command("I0"), Fault::LowerCaseEcho());
    const modemsim::State state = modem.GetState();
    ModalPresser noFailure("&Ok");
    Read();
    EXPECT_FALSE(noFailure.Pressed());
    EXPECT_EQ(Progress(), 23);
    EXPECT_EQ(form->GetEdit(1), ShortString());
    EXPECT_EQ(form->GetEdit(2), ShortString(state.msn[1].number));
    EXPECT_EQ(ProductLinesShown(), Lines(state.productInfo.begin() + 1, state.productInfo.end()));
    EXPECT_EQ(form->ComboBox9->ItemIndex(), 5) << "Germany";
}

TEST_F(ReplyPairing, CountryAnsweredBeforeTheEchoIsSelectedAndSentBack)
{
    modem.AddFault(Trigger::Command("+GCI?"), Fault::AnswerBeforeEcho());
    Read();
    EXPECT_EQ(form->ComboBox9->ItemIndex(), 5) << "Germany";
    ASSERT_TRUE(Send().pressed);
    EXPECT_EQ(CommandLines().back(), "AT+GCI=42");
}

// Each profile command is stored by the modem but answered with nothing: its raw reply gives
// up after a few seconds, logs nothing, and the send goes on to its end.
TEST_F(ReplyPairing, ProfileCommandsAnsweredWithNothingStillStoreBothProfiles)
{
    Read();
    const auto held = Carried(modem.GetState());
    for (std::int32_t profile = 0; profile < 2; ++profile) {
        modem.AddFault(Trigger::Command(form->BuildProfileCommand(profile).str()), Fault::Mute());
    }
    ModalPresser noFailure("&Ok");
    ASSERT_TRUE(Send().pressed);
    EXPECT_FALSE(noFailure.Pressed());
    EXPECT_EQ(Progress(), 17);
    EXPECT_EQ(Carried(modem.GetState()), held);
}

} // namespace
