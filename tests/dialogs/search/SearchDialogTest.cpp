#include "dialogs/Unit3.h"
#include "link/Unit4.h"
#include "link/Unit5.h"
#include "tests/support/ModalWatch.h"
#include "tests/support/ModemOnCom.h"
#include "tests/support/NamedCases.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {

using modemsim::Fault;
using modemsim::Trigger;
const std::vector<std::string> OneAttempt{"AT&F0", "ATE1V1", "ATI3"};

const QString FailureText = "Unable to communicate with the modem !.\n"
                            "\n"
                            "If you have a Tovik Zefra II on this port \n"
                            "please reset the modem by removing it's power \n"
                            "and reconnect it, then try again !";

// Whether some program holds the port for itself, as the program's exclusive open does.
bool PortHeld(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return true;
    }
    const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
    return held;
}

// Presses the first button of every message box that comes up; notes what each box and the
// dialog behind it showed.
class MessageBoxWatch {
public:
    explicit MessageBoxWatch(const TFindModem& dialog) : dialog_(dialog) {}

    int Boxes() const { return boxes_; }
    const QString& Title() const { return title_; }
    const QString& Text() const { return text_; }
    bool FailureLabelWhileShown() const { return failureLabelWhileShown_; }

private:
    void PressBox(QWidget& modal)
    {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (box == nullptr || box->buttons().isEmpty()) {
            return;
        }
        ++boxes_;
        title_ = box->windowTitle();
        text_ = box->text();
        failureLabelWhileShown_ = dialog_.Label2->Visible();
        box->buttons().front()->click();
    }

    const TFindModem& dialog_;
    int boxes_ = 0;
    QString title_;
    QString text_;
    bool failureLabelWhileShown_ = false;
    // Last, so that it looks only once everything it writes is there.
    ModalWatch watch_{[this](QWidget& modal) { PressBox(modal); }};
};

// What the dialog looked like while its attempt let window messages through.
struct DuringAttempt {
    bool looked = false;
    bool failureLabel = true;
    bool anyControlEnabled = true;
};

// The search dialog on COM 3, driven from inside its modal loop as a user would.
class SearchDialog : public ModemOnCom {
protected:
    void SetUp() override
    {
        ModemOnCom::SetUp();
        dialog = std::make_unique<TFindModem>(nullptr);
        dialog->SpinEdit1->SetValue(Com);
        boxes = std::make_unique<MessageBoxWatch>(*dialog);
    }

    // Shows the dialog modally and runs the user's part once it is up; gives its result.
    TModalResult Run(const std::function<void()>& user)
    {
        QTimer::singleShot(0, user);
        return dialog->ShowModal();
    }

    void Press(TButton* button) { QTest::mouseClick(button->PushButton(), Qt::LeftButton); }
    void Connect() { Press(dialog->Button1); }
    void Cancel() { Press(dialog->Button2); }
    void Escape() { QTest::keyClick(dialog->Widget(), Qt::Key_Escape); }

    // Cancels the dialog if the attempt left it open; tells whether it did.
    bool StillOpenAfterAttempt()
    {
        const bool open = dialog->ModalResult() == mrNone;
        failureLabelAfterAttempt = dialog->Label2->Visible();
        if (open) {
            Cancel();
        }
        return open;
    }

    // At the next chance the attempt gives the window, looks at the dialog, then presses
    // Escape, "C~ancel" and "~Connect".
    void PressEverythingDuringTheAttempt(DuringAttempt& seen)
    {
        QTimer::singleShot(0, [this, &seen] {
            seen.looked = true;
            seen.failureLabel = dialog->Label2->Visible();
            seen.anyControlEnabled =
                dialog->Button1->Enabled() || dialog->Button2->Enabled() || dialog->SpinEdit1->Enabled();
            Escape();
            Cancel();
            Connect();
        });
    }

    std::unique_ptr<TFindModem> dialog;
    std::unique_ptr<MessageBoxWatch> boxes;
    bool failureLabelAfterAttempt = false;
};

TEST_F(SearchDialog, IdentifiesTheModemAndLeavesItsPortOpen)
{
    EXPECT_EQ(Run([&] { Connect(); }), mrOk);
    EXPECT_EQ(BytesReceived(), "AT&F0\rATE1V1\rATI3\r");
    EXPECT_EQ(boxes->Boxes(), 0);
    EXPECT_FALSE(dialog->Label2->Visible());
    EXPECT_TRUE(PortHeld(modem.SlavePath()));
    modem.ClearTranscript();
    ModemConnection->SendCommand("I0");
    EXPECT_TRUE(modem.WaitForCommandLines(1, std::chrono::seconds(5))) << "the port is ready for the notebook";
}

// The field keeps the focus while "~Connect" is pressed: the window is not the active one.
TEST_F(SearchDialog, APortNumberTypedBeyondTheLastPortIsShownAsTheOneOpened)
{
    setenv("COM16", modem.SlavePath().c_str(), 1);
    QLineEdit* field = dialog->SpinEdit1->SpinBox()->findChild<QLineEdit*>();
    std::string shownAtTheEnd;
    const TModalResult result = Run([&] {
        field->selectAll();
        QTest::keyClicks(field, "17");
        Connect();
        shownAtTheEnd = field->text().toStdString();
    });
    unsetenv("COM16");
    EXPECT_EQ(shownAtTheEnd, "16");
    EXPECT_EQ(ModemConnection->PortNumber, 16);
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(modem.CommandLines(), OneAttempt);
}

struct IdentificationCase : NamedCase {
    std::string answer; // everything the modem sends back to "ATI3"
    bool identified;
};

class Identification : public SearchDialog, public testing::WithParamInterface<IdentificationCase> {};

TEST_P(Identification, JudgesTheLineAfterTheEcho)
{
    modem.AddFault(Trigger::Command("I3"), Fault::Raw(GetParam().answer));
    bool stillOpen = false;
    const TModalResult result = Run([&] {
        Connect();
        stillOpen = StillOpenAfterAttempt();
    });
    EXPECT_EQ(result, GetParam().identified ? mrOk : mrCancel);
    EXPECT_EQ(stillOpen, !GetParam().identified);
    EXPECT_EQ(failureLabelAfterAttempt, !GetParam().identified);
    EXPECT_EQ(boxes->Boxes(), 0) << "a line that came is no failure to communicate";
    EXPECT_EQ(modem.CommandLines(), OneAttempt);
}

INSTANTIATE_TEST_SUITE_P(
    TFindModem, Identification,
    testing::Values(IdentificationCase{"EchoThenIdentity", "ATI3\rTOVIK ZEFRA II\r\n\r\nOK\r\n", true},
                    IdentificationCase{"IdentityWithoutEcho", "Tovik Zefra II ISDN\r\n\r\nOK\r\n", true},
                    IdentificationCase{"LowerCaseEchoIsCompared", "ati3\rTOVIK ZEFRA II\r\n", false},
                    IdentificationCase{"SecondEchoIsCompared", "ATI3\rATI3\rTOVIK ZEFRA II\r\n", false},
                    IdentificationCase{"LeadingBlank", "ATI3\r TOVIK ZEFRA II\r\n", false},
                    IdentificationCase{"ThirteenCharacters", "ATI3\rTOVIK ZEFRA I\r\n", false},
                    IdentificationCase{"EmptyLine", "ATI3\r\r\nTOVIK ZEFRA II\r\n", false},
                    IdentificationCase{"AnotherModem", "ATI3\rZYXEL OMNI.NET\r\n\r\nOK\r\n", false}),
    ByCaseName());

struct FailureCase : NamedCase {
    std::function<void(SearchDialog&, modemsim::Modem&)> arrange;
    bool portOpenAfterwards;
};

class Failure : public SearchDialog, public testing::WithParamInterface<FailureCase> {};

TEST_P(Failure, ShowsTheBoxThenTheLabelAndStaysOpen)
{
    GetParam().arrange(*this, modem);
    testing::internal::CaptureStderr(); // the link's own line about a port it cannot open
    bool stillOpen = false;
    const TModalResult result = Run([&] {
        Connect();
        stillOpen = StillOpenAfterAttempt();
    });
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, mrCancel);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(boxes->Boxes(), 1);
    EXPECT_EQ(boxes->Text(), FailureText);
    EXPECT_EQ(boxes->Title(), QCoreApplication::applicationFilePath());
    EXPECT_FALSE(boxes->FailureLabelWhileShown()) << "the label comes once the box is closed";
    EXPECT_TRUE(failureLabelAfterAttempt);
    EXPECT_EQ(ModemConnection->PortHandle != 0, GetParam().portOpenAfterwards);
}

// A program that holds the port keeps it for the whole test.
int heldPort = -1;

INSTANTIATE_TEST_SUITE_P(
    TFindModem, Failure,
    testing::Values(
        FailureCase{"AbsentPort",
                    [](SearchDialog&, modemsim::Modem&) { setenv("COM3", "/dev/no-such-tty-for-this-test", 1); },
                    false},
        FailureCase{"PortHeldByAnotherProgram",
                    [](SearchDialog&, modemsim::Modem& modem) {
                        heldPort = open(modem.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
                        ASSERT_EQ(flock(heldPort, LOCK_EX | LOCK_NB), 0);
                    },
                    false},
        FailureCase{
            "SilentModem",
            [](SearchDialog&, modemsim::Modem& modem) { modem.AddFault(Trigger::Command("I3"), Fault::NoAnswer()); },
            true},
        // The commands after it never leave: the writer's wait runs out.
        FailureCase{
            "UnpluggedDuringTheAttempt",
            [](SearchDialog&, modemsim::Modem& modem) { modem.AddFault(Trigger::Command("&F0"), Fault::Unplug()); },
            true},
        // Another device on the port, sending without pause and never a CR.
        FailureCase{"DeviceThatStreamsWithoutEndingALine",
                    [](SearchDialog&, modemsim::Modem& modem) {
                        modem.AddFault(Trigger::Line(1), Fault::Stream("", '\xff', std::chrono::milliseconds(1)));
                    },
                    true},
        // Each byte well within the reply time-out of the one before.
        FailureCase{"IdentificationThatTricklesWithoutEnd",
                    [](SearchDialog&, modemsim::Modem& modem) {
                        modem.AddFault(Trigger::Command("I3"),
                                       Fault::Stream("ATI3\r", '\0', std::chrono::milliseconds(100)));
                    },
                    true}),
    ByCaseName());

TEST_F(SearchDialog, ConnectAfterAFailureHidesTheLabelAndTriesAgain)
{
    modem.AddFault(Trigger::Command("I3"), Fault::NoAnswer());
    DuringAttempt seen;
    std::vector<std::string> firstAttempt;
    const TModalResult result = Run([&] {
        Connect();
        firstAttempt = modem.CommandLines();
        modem.ClearFaults();
        modem.ClearTranscript();
        PressEverythingDuringTheAttempt(seen);
        Connect();
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(firstAttempt, OneAttempt);
    ASSERT_TRUE(seen.looked);
    EXPECT_FALSE(seen.failureLabel);
    EXPECT_EQ(modem.CommandLines(), OneAttempt) << "no second attempt inside the first";
    EXPECT_EQ(boxes->Boxes(), 1);
}

TEST_F(SearchDialog, ClicksAndEscapeDuringAFailingAttemptChangeNothing)
{
    modem.AddFault(Trigger::Command("I3"), Fault::Raw("ATI3\rZYXEL OMNI.NET\r\n"));
    DuringAttempt seen;
    bool stillOpen = false;
    bool controlsBack = false;
    const TModalResult result = Run([&] {
        PressEverythingDuringTheAttempt(seen);
        Connect();
        controlsBack = dialog->Button1->Enabled() && dialog->Button2->Enabled() && dialog->SpinEdit1->Enabled();
        stillOpen = StillOpenAfterAttempt();
    });
    ASSERT_TRUE(seen.looked);
    EXPECT_FALSE(seen.anyControlEnabled);
    EXPECT_TRUE(stillOpen) << "Cancel pressed during the attempt ended the dialog";
    EXPECT_TRUE(controlsBack);
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(modem.CommandLines(), OneAttempt);
}

TEST_F(SearchDialog, CancelBeforeAnyAttemptOpensNoPort)
{
    EXPECT_EQ(Run([&] { Cancel(); }), mrCancel);
    EXPECT_TRUE(BytesReceived().empty());
    EXPECT_FALSE(PortHeld(modem.SlavePath()));
}

TEST_F(SearchDialog, EscapeAfterAFailedAttemptCancelsAndLeavesThePortOpen)
{
    modem.AddFault(Trigger::Command("I3"), Fault::Raw("ATI3\rZYXEL OMNI.NET\r\n"));
    const TModalResult result = Run([&] {
        Connect();
        Escape();
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(modem.CommandLines(), OneAttempt);
    EXPECT_TRUE(PortHeld(modem.SlavePath()));
}

// The device goes while the identification is awaited (an adapter pulled): the failure box
// comes as for a silent modem, without waiting out the reply time-out, and the next
// "~Connect" opens the port afresh, here a device plugged in again under the same number.
TEST_F(SearchDialog, DeviceGoneDuringTheIdentificationIsReportedAndTheNextConnectOpensThePortAfresh)
{
    ReplyTimeout = EncodeTime(0, 0, 30, 0);
    modem.AddFault(Trigger::Command("I3"), Fault::Unplug());
    modemsim::Modem replugged;
    replugged.Start();
    bool labelAfterFirst = false;
    const TModalResult result = Run([&] {
        Connect();
        labelAfterFirst = dialog->Label2->Visible();
        setenv(("COM" + std::to_string(Com)).c_str(), replugged.SlavePath().c_str(), 1);
        Connect();
    });
    EXPECT_EQ(boxes->Boxes(), 1);
    EXPECT_TRUE(labelAfterFirst);
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(replugged.CommandLines(), OneAttempt);
}

} // namespace
