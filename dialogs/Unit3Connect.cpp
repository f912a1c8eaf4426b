// "~Connect": open the chosen port, put the modem to factory settings with its echo and
// verbose codes on, and identify it by its answer to "I3".

#include "dialogs/Unit3.h"
#include "dialogs/Unit3Waits.h"
#include "link/Unit4.h"
#include "link/Unit5.h"
#include "platform/classlib/Conversions.h"
#include "platform/classlib/forms/Text.h"
#include "platform/os2/Scheduling.h"
#include "platform/rtl/DateTime.h"

#include <QCoreApplication>
#include <array>
#include <cstdint>

namespace {

const ShortString ModemIdentity = "TOVIK ZEFRA II";

// Kept letter for letter as users have always seen it, "it's power" and "!." included.
const ShortString FailureText = "Unable to communicate with the modem !.\r"
                                "\r"
                                "If you have a Tovik Zefra II on this port \r"
                                "please reset the modem by removing it's power \r"
                                "and reconnect it, then try again !";

// The answer to "I3", behind the echo of the command when the echo is on. Both lines together
// get ReplyTimeout from the moment the command has been taken, so that a device that streams
// without ever ending a line is given up like a silent one.
ShortString IdentificationLine()
{
    // Like the line reads that follow, this handles no window messages.
    WaitForWriter(Now(), WhileWaiting::WindowHeld);
    const TDateTime deadline = Now() + ReplyTimeout;
    ShortString line = ModemConnection->ReadLine(deadline);
    if (line == "ATI3") {
        line = ModemConnection->ReadLine(deadline);
    }
    return line;
}

bool ModemIdentified()
{
    ModemConnection->OpenPort();
    Application->ProcessMessages();
    ModemConnection->SendCommand("&F0");
    DosSleep(AnswerPause);
    ModemConnection->SendCommand("E1V1");
    WaitForWriter(Now(), WhileWaiting::WindowRuns);
    DosSleep(AnswerPause);
    // The answers to both commands are of no use and must not pass for the identification.
    ModemConnection->ClearInput();
    ModemConnection->SendCommand("I3");
    return ShortStrCopy(UpperCase(IdentificationLine()), 1, 14) == ModemIdentity;
}

ShortString ProgramFilePath()
{
    return ToShortString(QCoreApplication::applicationFilePath());
}

// The attempt lets window messages through while it waits. With the buttons and the port
// number disabled, a click or Escape meanwhile can neither start a second attempt on the
// same connection nor end the dialog under the running one (the form's Escape presses only
// an enabled cancel button).
class AttemptInProgress {
public:
    explicit AttemptInProgress(TFindModem& dialog)
        : held_{{{dialog.Button1, false}, {dialog.Button2, false}, {dialog.SpinEdit1, false}}}
    {
        for (Held& held : held_) {
            held.wasEnabled = held.control->Enabled();
            held.control->SetEnabled(false);
        }
    }
    ~AttemptInProgress()
    {
        for (const Held& held : held_) {
            held.control->SetEnabled(held.wasEnabled);
        }
    }
    AttemptInProgress(const AttemptInProgress&) = delete;
    AttemptInProgress& operator=(const AttemptInProgress&) = delete;

private:
    struct Held {
        TControl* control;
        bool wasEnabled;
    };
    std::array<Held, 3> held_;
};

} // namespace

void TFindModem::Button1OnClick(TObject*)
{
    const AttemptInProgress attempt(*this);
    ModemConnection->PortNumber = static_cast<std::uint16_t>(SpinEdit1->Value());
    Label2->SetVisible(false);
    try {
        if (ModemIdentified()) {
            SetModalResult(mrOk);
        } else {
            Label2->SetVisible(true);
        }
    } catch (...) {
        // Whatever went wrong, the user can only reset the modem and try again; the
        // exception's own text would tell them nothing more.
        ShowMessageBox(FailureText, ProgramFilePath());
        Label2->SetVisible(true);
    }
}
