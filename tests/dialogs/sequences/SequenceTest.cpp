/*
 * Drives the notebook form's read and send against the simulated modem and checks four things
 * after a run: the form, the progress count, the lines the modem received, and the log on screen
 * and in modem.log. A test arranges the modem's state or a fault first, then calls Read(), and
 * Send() where the send is meant, since the send starts from what the read put into the form.
 * Message boxes are answered by a ModalPresser that must exist before the call that opens them.
 * The parameterised suites run the same checks over failing replies, a vanished device, places
 * where the log can or cannot be saved, and command lines.
 */
#include "dialogs/Unit3Waits.h"
#include "link/Unit5.h"
#include "platform/rtl/CommandLine.h"
#include "tests/dialogs/sequences/SequenceFixture.h"
#include "tests/support/DefaultRead.h"
#include "tests/support/FullFileSystems.h"
#include "tests/support/Lines.h"
#include "tests/support/ModalPresser.h"
#include "tests/support/NamedCases.h"
#include "tests/support/WithoutPermissionOverride.h"

#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using modemsim::Fault;
using modemsim::Trigger;

// What stood in modem.log before the program ran.
const std::string EarlierLog = "an earlier log\r\nOK\r\n";

// Gives the entries values that differ from one another, so that a value shown in the wrong place
// fails. The numbers run from "555000" to "555007" and the digits from 2 to 7.
TEST_F(Sequence, CompleteReadFillsEveryEntryThenHidesThePanelAndEnablesTheNotebook)
{
    modemsim::State state = modemsim::DefaultState();
    for (std::size_t n = 0; n < state.msn.size(); ++n) {
        state.msn[n].number = "55500" + std::to_string(n);
    }
    for (std::size_t n = 0; n < state.localNumbers.size(); ++n) {
        state.localNumbers[n].digit = static_cast<int>(n) + 2;
    }
    state.country = 0xA6; // Switzerland
    modem.SetState(state);
    // Read() calls the handler directly and waits for no tick. The timer is started so that
    // finding it stopped afterwards shows that the handler stopped it.
    form->Timer1->Start();
    Read();

    EXPECT_FALSE(form->Timer1->Running());
    for (std::int32_t n = 0; n < 8; ++n) {
        EXPECT_EQ(form->GetEdit(n + 1), ShortString(state.msn[static_cast<std::size_t>(n)].number)) << n;
    }
    // The digits sit in spin edits 15 to 20: local number 0 shows 2 in the first, local number 5
    // shows 7 in the last.
    for (std::int32_t n = 0; n < 6; ++n) {
        EXPECT_EQ(form->GetSpinEdit(n + 15), n + 2) << n;
    }
    EXPECT_EQ(ProductLinesShown(), Lines(state.productInfo.begin(), state.productInfo.end()));
    EXPECT_TRUE(form->GetCheckBox(37)) << "profile 0 echoes";
    EXPECT_FALSE(form->GetCheckBox(38)) << "profile 1 does not";
    EXPECT_EQ(form->ComboBox9->ItemIndex(), 17);

    // The count ends one past the bar's maximum, 23 against 22, and the percentage still stands at
    // 100.
    EXPECT_EQ(Progress(), 23);
    EXPECT_EQ(form->ProgressBar1->Max(), 22);
    EXPECT_EQ(form->ProgressBar1->Percent(), 100);
    EXPECT_EQ(form->Label25->Caption(), "Collecting data, Wait .....");
    EXPECT_FALSE(form->Panel1->Visible());
    EXPECT_TRUE(form->TabbedNotebook1->Enabled());
    EXPECT_TRUE(form->Button1->Enabled());
}

TEST_F(Sequence, ReadOfTheDefaultModemLogsItsRepliesAndSavesThem)
{
    Read();
    EXPECT_EQ(Log(), DefaultReadLog());
    EXPECT_EQ(LogFile(), CrLfText(DefaultReadLog()));
    Lines received = CommandLines();
    // Guards the iterator below, which skips the three lines of the search. What follows must be
    // "ATE1V1" and then the queries in their order, with nothing between or after them.
    ASSERT_GE(received.size(), 4u);
    EXPECT_EQ(Lines(received.begin() + 3, received.end()), [] {
        Lines lines{"ATE1V1"};
        const Lines queries = ReadQueries();
        lines.insert(lines.end(), queries.begin(), queries.end());
        return lines;
    }());
}

// A cancelled search must end the handler before the read begins. The timer is stopped all the
// same, the notebook stays disabled, and no log file appears.
TEST_F(Sequence, CancelledSearchSendsNothingShowsNothingAndSavesNothing)
{
    form->Timer1->Start();
    Read("C&ancel");
    EXPECT_TRUE(modem.Events().empty());
    EXPECT_FALSE(form->Timer1->Running());
    EXPECT_FALSE(form->Panel1->Visible());
    EXPECT_FALSE(form->TabbedNotebook1->Enabled());
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(LogFileExists());
}

// Entries read before the failure stay in the form, while those due after it keep what they had.
// The failure hits the third product line, so two are shown.
TEST_F(Sequence, FailureInProductLineTwoKeepsWhatWasReadAndLeavesTheRestAsStored)
{
    modem.AddFault(Trigger::Command("I2"), Fault::Error());
    UnderTheBox underTheBox;
    // Looks at the form while the box is open. After Read() returns it is too late: by then the
    // panel is hidden and the notebook enabled again.
    ModalPresser failure("&Ok", [&] {
        underTheBox.panelShown = form->Panel1->Visible();
        underTheBox.notebookEnabled = form->TabbedNotebook1->Enabled();
    });
    Read();

    EXPECT_TRUE(failure.Pressed());
    EXPECT_EQ(failure.Text(), "An error occured while communicating with the modem.");
    EXPECT_EQ(failure.Title(), QString::fromStdString(CommandLineParam(0).str()));
    EXPECT_TRUE(underTheBox.panelShown) << "the box comes while the panel is up";
    EXPECT_FALSE(underTheBox.notebookEnabled);

    EXPECT_EQ(form->GetEdit(3), "5551236");
    EXPECT_EQ(form->GetSpinEdit(16), 2);
    EXPECT_EQ(ProductLinesShown(), (Lines{"ZEFRA2-ISDN-TA", "A5F3"}));
    // Eight MSNs, six local numbers and two product lines make 16 finished steps; the failing one
    // is not counted.
    EXPECT_EQ(Progress(), 16);
    EXPECT_FALSE(form->GetCheckBox(37)) << "the profiles keep their stored state";
    EXPECT_EQ(form->GetComboBox(1), -1);
    EXPECT_EQ(form->ComboBox9->ItemIndex(), -1);

    const Lines log = Log();
    // The last two lines are the modem's own "ERROR" and the "Error" that the program adds. The
    // size check keeps end() - 2 within the list.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(Lines(log.end() - 2, log.end()), (Lines{"ERROR", "Error"}));
    EXPECT_EQ(LogFile(), CrLfText(log));
    EXPECT_EQ(CommandLines().back(), "ATI2") << "nothing is sent after the failure";
    EXPECT_FALSE(form->Panel1->Visible());
    EXPECT_TRUE(form->TabbedNotebook1->Enabled());
}

// One fault in the read: the trigger says at which command it strikes, progress is the count of
// steps finished by then, and logEnd holds the last lines of the log, not the whole of it.
struct FailureCase : NamedCase {
    Trigger trigger;
    Fault fault;
    std::int32_t progress;
    Lines logEnd;
};

class FailedRead : public Sequence, public testing::WithParamInterface<FailureCase> {};

// Whatever the fault, the read ends in the same way: one failure box answered, the log saved with
// its closing "Error", the panel hidden and the notebook enabled.
TEST_P(FailedRead, EndsTheReadOnceWithErrorAndTheBoxThenSavesAndEnables)
{
    modem.AddFault(GetParam().trigger, GetParam().fault);
    ModalPresser failure("&Ok");
    Read();
    EXPECT_TRUE(failure.Pressed());
    EXPECT_EQ(Progress(), GetParam().progress);
    const Lines log = Log();
    const Lines& end = GetParam().logEnd;
    ASSERT_GE(log.size(), end.size());
    EXPECT_EQ(Lines(log.end() - static_cast<std::ptrdiff_t>(end.size()), log.end()), end);
    EXPECT_EQ(LogFile(), CrLfText(log));
    EXPECT_FALSE(form->Panel1->Visible());
    EXPECT_TRUE(form->TabbedNotebook1->Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    TNotebookDlg1, FailedRead,
    testing::Values(
        // Only the line "Error": no control changes and the file holds "Error" CR LF.
        FailureCase{"SilentAfterIdentification", Trigger::Command("&Z*0?"), Fault::NoAnswer(), 0, {"Error"}},
        FailureCase{"OptionsNotANumber",
                    Trigger::Command("&Z*P1?"),
                    Fault::Raw("AT&Z*P1?\rx1\r\n\r\nOK\r\n"),
                    1,
                    {"AT&Z*P1?", "x1", "Error"}},
        FailureCase{"ProfilesRefused", Trigger::Command("&V0"), Fault::Error(), 21, {"ERROR", "Error"}},
        FailureCase{"CountryLost", Trigger::Command("+GCI?"), Fault::Unplug(), 22, {"OK", "Error"}},
        // A line that never ends is given up when the reply's budget is spent, as a silent
        // modem is: nothing of that reply is logged.
        FailureCase{"ReplyThatStreamsWithoutEnd",
                    Trigger::Command("&Z*2?"),
                    Fault::Stream("AT&Z*2?\r", '\xff', std::chrono::milliseconds(1)),
                    2,
                    {"OK", "Error"}},
        FailureCase{"ValueThatTricklesWithoutEnd",
                    Trigger::Command("I4"),
                    Fault::Stream("ATI4\r", '\0', std::chrono::milliseconds(500)),
                    18,
                    {"OK", "Error"}}),
    ByCaseName());

// The first query already goes unanswered, so the log is the single line "Error" and the form
// shows its initial values: an empty number, a 1 in the first spin edit and no product lines.
TEST_F(Sequence, SilentModemLeavesTheFormAsStored)
{
    modem.AddFault(Trigger::Command("&Z*0?"), Fault::NoAnswer());
    ModalPresser failure("&Ok");
    Read();
    EXPECT_EQ(Log(), Lines{"Error"});
    EXPECT_EQ(LogFile(), "Error\r\n");
    EXPECT_EQ(form->GetEdit(1), "");
    EXPECT_EQ(form->GetSpinEdit(1), 1);
    EXPECT_EQ(form->ListBox2->Items().Count(), 0);
}

TEST_F(Sequence, WarningAnsweredNoChangesNothing)
{
    Read();
    // Taken after the read and compared after the "No", so that a single command sent or a log
    // saved anew with other content would show.
    const std::size_t received = modem.LinesReceived();
    const std::string saved = LogFile();
    const Answered warning = Send("&No");
    ASSERT_TRUE(warning.pressed);
    EXPECT_EQ(warning.title, "Warning");
    const QString text = "This will send the current settings to your modem, some of these settings can render your "
                         "moden unusable !\n\nDo you still want to update the moden settings ?";
    EXPECT_EQ(warning.text, text);
    EXPECT_EQ(warning.text.size(), 156);
    // Two CRs, not two LFs, though the box shows both alike.
    EXPECT_EQ(warning.sourceText,
              QByteArray("This will send the current settings to your modem, some of these settings "
                         "can render your moden unusable !\r\rDo you still want to update the "
                         "moden settings ?"));

    EXPECT_EQ(modem.LinesReceived(), received);
    // Caption, count and maximum are still those of the read. A send that had begun would show
    // "Sending data, Wait ...." and a maximum of 17.
    EXPECT_EQ(form->Label25->Caption(), "Collecting data, Wait .....");
    EXPECT_EQ(Progress(), 23);
    EXPECT_EQ(form->ProgressBar1->Max(), 22);
    EXPECT_EQ(Log(), DefaultReadLog());
    EXPECT_EQ(LogFile(), saved);
}

// Changes the last MSN, the last local number, profile 1 and the country, then compares the
// modem's state with its defaults plus these changes. Controls count from 1 and the state from 0,
// so edit 8 belongs to msn[7].
TEST_F(Sequence, SendStoresEveryPageInTheModem)
{
    Read();
    form->SetEdit(8, "5559999");
    form->SetCheckBox(16, true); // TEL1 of MSN 7
    form->SetSpinEdit(14, 3);    // tone of local number 5
    form->SetSpinEdit(20, 9);    // digit of local number 5
    form->SetComboBox(8, 2);     // bundle of profile 1: on demand
    form->SetComboBox(9, 0);     // Austria
    ASSERT_TRUE(Send().pressed);

    modemsim::State expected = modemsim::DefaultState();
    expected.msn[7] = {"5559999", 64};
    // The digit 9 is stored as shown, but the tone is stored one lower: 3 in the spin edit becomes
    // 2.
    expected.localNumbers[5] = {9, 2};
    expected.country = 0x0A;
    const modemsim::State stored = modem.GetState();
    EXPECT_EQ(stored.msn, expected.msn);
    EXPECT_EQ(stored.localNumbers, expected.localNumbers);
    EXPECT_EQ(stored.stored[1].bundle, 7);
    EXPECT_EQ(stored.stored[0].dsr, 1);
    EXPECT_EQ(stored.country, expected.country);

    // The read accounts for 41 lines: three of the search, "ATE1V1" and 37 queries. The send adds
    // 35 commands.
    EXPECT_EQ(modem.LinesReceived(), 41u + 35u);
    EXPECT_EQ(form->Label25->Caption(), "Sending data, Wait ....");
    EXPECT_EQ(form->ProgressBar1->Max(), 17);
    // Unlike the read, the send ends exactly at its maximum.
    EXPECT_EQ(Progress(), 17);
    EXPECT_FALSE(form->Panel1->Visible());
    EXPECT_TRUE(form->TabbedNotebook1->Enabled());
}

// Looked at whenever the send lets the window run: from its first command to its last reply
// the panel is up and the notebook takes no input.
TEST_F(Sequence, PanelShownAndNotebookDisabledForTheWholeSend)
{
    Read();
    const std::size_t before = modem.LinesReceived();
    struct Look {
        std::size_t linesReceived;
        bool panelShown;
        bool notebookEnabled;
    };
    std::vector<Look> looks;
    // A Qt timer fires while events are processed, so its looks fall into the moments when the
    // send waits and lets the window run. The list is declared before the timer and outlives it.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        looks.push_back({modem.LinesReceived(), form->Panel1->Visible(), form->TabbedNotebook1->Enabled()});
    });
    watch.start(1);
    ASSERT_TRUE(Send().pressed);
    watch.stop();
    const std::size_t last = modem.LinesReceived();
    ASSERT_EQ(last, before + 35);
    bool lookedDuringTheSend = false;
    for (const Look& look : looks) {
        // Both bounds are strict. A look with no command sent yet may come from the time of the
        // warning, and one after the last command may come when the panel is already hidden. With
        // 41 lines before the send, the looks at 42 to 75 lines count.
        if (look.linesReceived > before && look.linesReceived < last) {
            lookedDuringTheSend = true;
            EXPECT_TRUE(look.panelShown) << "after " << look.linesReceived - before << " commands";
            EXPECT_FALSE(look.notebookEnabled) << "after " << look.linesReceived - before << " commands";
        }
    }
    // Without this the loop could pass by having found no look to check.
    EXPECT_TRUE(lookedDuringTheSend);
}

// With no country chosen its command is left out, 34 instead of 35, but its step still counts, so
// the progress reaches 17 as usual. "ATV1E1" remains the last command.
TEST_F(Sequence, SendWithNoCountrySendsThirtyFourCommandsInSeventeenSteps)
{
    Read();
    form->SetComboBox(9, -1);
    ASSERT_TRUE(Send().pressed);
    EXPECT_EQ(modem.LinesReceived(), 41u + 34u);
    EXPECT_EQ(CommandLines().back(), "ATV1E1");
    EXPECT_EQ(Progress(), 17);
}

// The count must be 17 again and not 34. The log goes on growing: it holds the read and then both
// sends, and the file is rewritten with all of it.
TEST_F(Sequence, SecondSendStartsAgainAtZeroAndTheFileHoldsTheWholeRun)
{
    Read();
    ASSERT_TRUE(Send().pressed);
    const std::size_t afterFirst = Log().size();
    ASSERT_TRUE(Send().pressed);
    EXPECT_EQ(Progress(), 17);
    const Lines log = Log();
    EXPECT_EQ(Lines(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(DefaultReadLog().size())), DefaultReadLog());
    // The left side is the length of the second send's log, the right side that of the first: what
    // stood there after it, less the lines of the read.
    EXPECT_EQ(log.size() - afterFirst, afterFirst - DefaultReadLog().size()) << "both sends log alike";
    EXPECT_EQ(LogFile(), CrLfText(log));
}

// The command belongs to local number 2, so eight MSNs and two local numbers are finished, which
// makes 10. It is also the last line the modem receives.
TEST_F(Sequence, FailedSendStopsAtTheFailingCommand)
{
    Read();
    modem.AddFault(Trigger::Command("&Z#P2=0"), Fault::Error());
    // Set up before Send(), because the failure box opens inside the click that Send() makes.
    // Send() brings its own presser for the warning and reports on that one.
    ModalPresser failure("&Ok");
    ASSERT_TRUE(Send().pressed);
    EXPECT_TRUE(failure.Pressed());
    EXPECT_EQ(Progress(), 10);
    EXPECT_EQ(CommandLines().back(), "AT&Z#P2=0");
    const Lines log = Log();
    EXPECT_EQ(Lines(log.end() - 2, log.end()), (Lines{"ERROR", "Error"}));
    EXPECT_EQ(LogFile(), CrLfText(log));
    EXPECT_TRUE(form->TabbedNotebook1->Enabled());
}

// A way for the modem to keep sending without finishing a line.
struct StuckCase : NamedCase {
    Fault fault;
};

class StuckDuringTheSend : public Sequence, public testing::WithParamInterface<StuckCase> {};

// The fifth command of the send, MSN 2's number, is answered by a line that never ends: the
// send ends after MSN 1 as it would for a silent modem.
TEST_P(StuckDuringTheSend, EndsTheSendWithTheFailureOnceTheBudgetIsSpent)
{
    Read();
    // The trigger counts all lines since the modem started, so the read's lines are added: 41 + 5
    // = 46. The read must therefore be over before the fault is set.
    modem.AddFault(Trigger::Line(modem.LinesReceived() + 5), GetParam().fault);
    ModalPresser failure("&Ok");
    ASSERT_TRUE(Send().pressed);
    EXPECT_TRUE(failure.Pressed());
    EXPECT_EQ(Progress(), 2);
    const Lines log = Log();
    // "OK" is the end of the last complete reply, to MSN 1. Nothing of the unfinished line may
    // stand between it and "Error".
    EXPECT_EQ(Lines(log.end() - 2, log.end()), (Lines{"OK", "Error"}));
    EXPECT_EQ(LogFile(), CrLfText(log));
    EXPECT_FALSE(form->Panel1->Visible());
    EXPECT_TRUE(form->TabbedNotebook1->Enabled());
}

// One case sends a byte each millisecond without an echo, the other echoes the command and then
// sends one each half second. A wait that began anew with every byte would end in neither.
INSTANTIATE_TEST_SUITE_P(TNotebookDlg1, StuckDuringTheSend,
                         testing::Values(StuckCase{"Stream", Fault::Stream("", '\xff', std::chrono::milliseconds(1))},
                                         StuckCase{"Trickle", Fault::Stream("AT&Z*2=5551236\r", '\0',
                                                                            std::chrono::milliseconds(500))}),
                         ByCaseName());

// The line counts from the first query of the read or the first command of the send, not from the
// modem's start; the test adds the lines that come before.
struct GoneCase : NamedCase {
    bool duringTheSend;
    // The line of the read or the send on whose arrival the device goes.
    std::size_t line;
    std::int32_t progress;
};

class DeviceGone : public Sequence, public testing::WithParamInterface<GoneCase> {};

// The device goes away (an adapter pulled) while its reply is awaited: the sequence fails as
// for a modem that stopped answering, and at once, not after the reply time-out: its waits
// pass through their tests a few dozen times, where waiting out the time-out takes thousands.
TEST_P(DeviceGone, FailsTheSequenceAtOnceWithTheBoxAndTheLog)
{
    // Thirty seconds make waiting out the time-out far longer than noticing the loss, so that the
    // number of wait passes tells the two apart.
    ReplyTimeout = EncodeTime(0, 0, 30, 0);
    if (GetParam().duringTheSend) {
        Read();
    }
    // The search's three lines and the read's "ATE1V1" come before the read's first query.
    const std::size_t before = GetParam().duringTheSend ? modem.LinesReceived() : 4;
    modem.AddFault(Trigger::Line(before + GetParam().line), Fault::Unplug());
    // Read after the preparing Read(), so that its passes do not count towards the limit when the
    // send is under test.
    const std::uint64_t passes = WaitPassesMade();
    ModalPresser failure("&Ok");
    if (GetParam().duringTheSend) {
        ASSERT_TRUE(Send().pressed);
    } else {
        Read();
    }
    EXPECT_TRUE(failure.Pressed());
    EXPECT_LT(WaitPassesMade() - passes, 1000u) << "the waits went on after the device had gone";
    EXPECT_EQ(Progress(), GetParam().progress);
    const Lines log = Log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "Error");
    EXPECT_EQ(LogFile(), CrLfText(log));
    EXPECT_TRUE(form->TabbedNotebook1->Enabled());
}

// An MSN takes two lines, so the fifth falls into MSN 2 with two steps finished. Eight MSNs and
// six local numbers take 28 commands, so the 29th is the first for a profile, with 14 steps
// finished.
INSTANTIATE_TEST_SUITE_P(TNotebookDlg1, DeviceGone,
                         testing::Values(GoneCase{"AtTheFifthQueryOfTheRead", false, 5, 2},
                                         GoneCase{"AtTheFifthCommandOfTheSend", true, 5, 2},
                                         // Its raw reply ends, and "&W0" cannot leave.
                                         GoneCase{"AtTheFirstProfileCommand", true, 29, 14}),
                         ByCaseName());

// A state of the folder in which modem.log cannot be saved, with the system's reason as the error
// box must give it.
struct UnwritableCase : NamedCase {
    // Puts what stands as modem.log into the current folder; what it gives holds while the
    // read saves.
    std::function<std::shared_ptr<void>()> arrange;
    const char* reason;
    // Whether the machine lets the test set it up; null where it always can.
    bool (*possibleHere)() = nullptr;
};

// Mounts one on trial; the temporary is gone again when the function returns.
bool TmpfsMountable()
{
    return FullTmpfs().Mounted();
}

void WriteEarlierLog()
{
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before the caller takes write permission or space away.
    std::ofstream("modem.log", std::ios::binary) << EarlierLog;
}

// The current folder takes no new file while what it gives lives, for root too.
std::shared_ptr<void> FolderTakingNoNewFile()
{
    // Reading and entering stay allowed, so the test can still list the folder and open files in
    // it. The permissions outlast the returned object; the fixture's TearDown() gives them back.
    std::filesystem::permissions(".", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    return std::make_shared<WithoutPermissionOverride>();
}

void PlantSymlinkToSharedFile()
{
    std::ofstream("shared.txt", std::ios::binary) << EarlierLog;
    // The target is relative and is looked up from the link's own folder.
    std::filesystem::create_symlink("shared.txt", "modem.log");
}

// What stands as modem.log, told so that a failed save can be shown to have changed nothing.
std::string WhatStandsAsModemLog()
{
    const std::filesystem::path log = "modem.log";
    // symlink_status() does not follow a link. With status() a link to a file would look like the
    // file itself, and replacing one by the other would go unnoticed.
    switch (std::filesystem::symlink_status(log).type()) {
    case std::filesystem::file_type::not_found:
        return "nothing";
    case std::filesystem::file_type::directory:
        return "a folder of " + std::to_string(std::distance(std::filesystem::directory_iterator(log), {})) +
               " entries";
    case std::filesystem::file_type::symlink:
        // Names the target and also reads through the link, so a save that wrote into the shared
        // file would change this text.
        return "a symlink to " + std::filesystem::read_symlink(log).string() + " holding " + Slurp(log);
    default:
        return "a file holding " + Slurp(log);
    }
}

// Its folder is the current one while it lives.
struct InFullTmpfs {
    // The starting folder is noted before the body leaves it. The earlier log is written before
    // the filler takes the remaining space.
    InFullTmpfs() : startedIn(std::filesystem::current_path())
    {
        std::filesystem::current_path(tmpfs.Folder());
        WriteEarlierLog();
        tmpfs.Fill("filler");
    }
    // The body runs before the members are destroyed, so the folder is left before the tmpfs that
    // holds it goes.
    ~InFullTmpfs() { std::filesystem::current_path(startedIn); }

    FullTmpfs tmpfs;
    std::filesystem::path startedIn;
};

class UnwritableLog : public Sequence, public testing::WithParamInterface<UnwritableCase> {};

// A log that cannot be saved ends in the "Critical Error" box and not in the failure box of the
// sequence. The read itself was complete, so the log on screen is the full one.
TEST_P(UnwritableLog, ReachesTheCriticalErrorBoxWithTheReasonAndLeavesTheEarlierLogAndThePanel)
{
    if (GetParam().possibleHere != nullptr && !GetParam().possibleHere()) {
        GTEST_SKIP() << "not possible here; the file size limit fails the write in the same way";
    }
    // Must live to the end of the test: it keeps the obstacle in place during the save and, for
    // the full file system, keeps the current folder there for the checks that follow. The
    // description of modem.log is taken after it, once the folder is arranged.
    const std::shared_ptr<void> held = GetParam().arrange();
    const std::string earlier = WhatStandsAsModemLog();
    // "&No" declines to terminate the program, so the test can go on to its checks.
    ModalPresser critical("&No");
    Read();
    ASSERT_TRUE(critical.Pressed());
    EXPECT_EQ(critical.Title(), "Critical Error");
    const QString start = QString("Cannot create file modem.log: ") + GetParam().reason + " at ";
    EXPECT_TRUE(critical.Text().startsWith(start)) << critical.Text().toStdString();
    EXPECT_TRUE(critical.Text().endsWith(" !\nTerminate program ?")) << critical.Text().toStdString();
    // The exception leaves the handler at the save, before the steps that hide the panel and
    // enable the notebook. A failed read, whose log can be saved, does reach them.
    EXPECT_TRUE(form->Panel1->Visible());
    EXPECT_FALSE(form->TabbedNotebook1->Enabled());
    EXPECT_EQ(Log(), DefaultReadLog());
    EXPECT_EQ(WhatStandsAsModemLog(), earlier);
    // A save that fails must also clear away any file of its own whose name begins with
    // ".modem.log".
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(".modem.log")) << "left behind: " << entry.path();
    }
}

// The order inside the arrangements matters: the log or the link is made first, then the
// permission or limit that would forbid making it. The size limit equals the earlier log's 20
// bytes, so that file fits and a longer one does not. An empty pointer is returned where nothing
// has to be held.
INSTANTIATE_TEST_SUITE_P(
    TNotebookDlg1, UnwritableLog,
    testing::Values(UnwritableCase{"Directory",
                                   [] {
                                       std::filesystem::create_directory("modem.log");
                                       return std::shared_ptr<void>();
                                   },
                                   "Is a directory"},
                    UnwritableCase{"ReadOnlyFolderWithoutAFile", FolderTakingNoNewFile, "Permission denied"},
                    UnwritableCase{"ReadOnlyFolderWithASymlink",
                                   [] {
                                       PlantSymlinkToSharedFile();
                                       return FolderTakingNoNewFile();
                                   },
                                   "Permission denied"},
                    UnwritableCase{"WriteProtectedFile",
                                   [] {
                                       WriteEarlierLog();
                                       std::filesystem::permissions("modem.log", std::filesystem::perms::owner_read);
                                       return std::shared_ptr<void>(std::make_shared<WithoutPermissionOverride>());
                                   },
                                   "Permission denied"},
                    UnwritableCase{"FullFileSystem",
                                   [] { return std::shared_ptr<void>(std::make_shared<InFullTmpfs>()); },
                                   "No space left on device", TmpfsMountable},
                    UnwritableCase{"FileSizeLimit",
                                   [] {
                                       WriteEarlierLog();
                                       return std::shared_ptr<void>(std::make_shared<FileSizeLimit>(EarlierLog.size()));
                                   },
                                   "File too large"}),
    ByCaseName());

// The counterpart of UnwritableCase: a place that looks awkward but where the save must succeed,
// with a check of what else lies in the folder.
struct WritableCase : NamedCase {
    // Puts what stands as modem.log into the current folder; what it gives holds while the
    // read saves and the test looks.
    std::function<std::shared_ptr<void>()> arrange;
    // What the save must have left beside the log.
    std::function<void()> leftBeside;
};

class WritableLog : public Sequence, public testing::WithParamInterface<WritableCase> {};

// The default read's log must replace the earlier content completely, and the sequence must run to
// its end with the panel hidden.
TEST_P(WritableLog, HoldsExactlyTheLogWithCrLfAndNoBoxComes)
{
    const std::shared_ptr<void> held = GetParam().arrange();
    ModalPresser critical("&No");
    Read();
    EXPECT_FALSE(critical.Pressed()) << critical.Text().toStdString();
    EXPECT_FALSE(form->Panel1->Visible());
    // Asked without following links, so a link still standing as modem.log fails here even if its
    // target holds the right text.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status("modem.log")));
    EXPECT_EQ(LogFile(), CrLfText(DefaultReadLog()));
    GetParam().leftBeside();
}

// In a writable folder the link gives way to a new file and the shared file keeps its text. In a
// read-only folder no new file can be made, but the existing one may be written; the count of 1
// shows that modem.log is the sole entry.
INSTANTIATE_TEST_SUITE_P(
    TNotebookDlg1, WritableLog,
    testing::Values(WritableCase{"SymlinkIsReplacedAndItsTargetLeftAlone",
                                 [] {
                                     PlantSymlinkToSharedFile();
                                     return std::shared_ptr<void>();
                                 },
                                 [] { EXPECT_EQ(Slurp("shared.txt"), EarlierLog); }},
                    WritableCase{"ReadOnlyFolderHasItsFileRewrittenInPlace",
                                 [] {
                                     WriteEarlierLog();
                                     return FolderTakingNoNewFile();
                                 },
                                 [] { EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1); }}),
    ByCaseName());

// A command line without the program's name, which UseCommandLine() puts in front, and whether the
// log is to be saved under it.
struct SwitchCase : NamedCase {
    std::vector<std::string> arguments;
    bool saves;
};

class LogSwitch : public Sequence, public testing::WithParamInterface<SwitchCase> {};

// Calls SaveLog() directly on three lines put into the list, with no modem traffic. The empty line
// must come out as a bare CR LF.
TEST_P(LogSwitch, SavesEveryLineWithCrLfOnlyForSlashLFirst)
{
    {
        // The block closes the stream, so the longer text is in the file before the save; any
        // remainder of it behind the new lines would fail the comparison.
        std::ofstream earlier("modem.log", std::ios::binary);
        earlier << "an earlier and much longer file that must not shine through\r\n";
    }
    // Replaces the "/L" that SetUp() had given.
    UseCommandLine(GetParam().arguments);
    for (const char* line : {"ATI0", "", "OK"}) {
        form->ListBox1->Items().Add(line);
    }
    form->SaveLog();
    // Compares two truths: whether the file holds exactly the three lines, and whether it should.
    // Where nothing is to be saved, the file must hold something else.
    EXPECT_EQ(LogFile() == "ATI0\r\n\r\nOK\r\n", GetParam().saves) << LogFile();
}

// The first argument decides, in either case of the letter, and must be exactly "/L": "/LOG" and
// "-L" do not count. Later arguments neither help nor harm, so "/L" in second place saves nothing.
INSTANTIATE_TEST_SUITE_P(TNotebookDlg1, LogSwitch,
                         testing::Values(SwitchCase{"SlashL", {"/L"}, true}, SwitchCase{"LowerCase", {"/l"}, true},
                                         SwitchCase{"FollowedByMore", {"/L", "/X", "more"}, true},
                                         SwitchCase{"NoArgument", {}, false}, SwitchCase{"Second", {"-x", "/L"}, false},
                                         SwitchCase{"Dash", {"-L"}, false}, SwitchCase{"Longer", {"/LOG"}, false},
                                         SwitchCase{"Empty", {""}, false}),
                         ByCaseName());

} // namespace
