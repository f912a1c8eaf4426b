// The two whole exchanges with the modem: the read that follows the search at start-up and
// the send that the user asks for, each under one guard, and "modem.log" after both.

#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit3Waits.h"
#include "link/Unit4.h"
#include "platform/classlib/Conversions.h"
#include "platform/classlib/forms/MessageBoxes.h"
#include "platform/os2/Scheduling.h"
#include "platform/rtl/CommandLine.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace {

constexpr std::int32_t MsnEntries = 8;
constexpr std::int32_t LocalNumbers = 6;
constexpr std::int32_t ProductInfoLines = 7;
constexpr std::int32_t StoredProfiles = 2;
// One step per MSN entry, local number, profile and the country.
constexpr std::int32_t SendSteps = MsnEntries + LocalNumbers + StoredProfiles + 1;

// The program's own texts, kept letter for letter as users have always seen them, "moden" and
// "occured" included; the stored forms keep theirs the same way ("importent", "Findland").
constexpr const char* SendWarning =
    "This will send the current settings to your modem, some of these settings can render your moden unusable !"
    "\r\rDo you still want to update the moden settings ?";
constexpr const char* CommunicationFailure = "An error occured while communicating with the modem.";
constexpr const char* LogFileName = "modem.log";

// The dialog is freed whatever its result, also when its loop is left by an exception.
bool ModemFound()
{
    const std::unique_ptr<TFindModem> search(new TFindModem(nullptr));
    return search->ShowModal() == mrOk;
}

// The first failure ends the entries; the user is told once, and the exception's own
// message is never shown.
void RunGuarded(TNotebookDlg1& form, const std::function<void()>& entries)
{
    form.StartSequence();
    try {
        entries();
    } catch (...) {
        form.ListBox1->Items().Add("Error");
        ShowMessageBox(CommunicationFailure, CommandLineParam(0));
    }
}

// A failed save leaves the handler here, so the panel stays up and the notebook disabled.
void EndSequence(TNotebookDlg1& form)
{
    form.SaveLog();
    form.Panel1->SetVisible(false);
    form.TabbedNotebook1->SetEnabled(true);
}

void ReadEntries(TNotebookDlg1& form)
{
    for (std::int32_t n = 0; n < MsnEntries; ++n) {
        form.ReadMsn(n);
    }
    for (std::int32_t n = 0; n < LocalNumbers; ++n) {
        form.ReadLocalNumber(n);
    }
    for (std::int32_t n = 0; n < ProductInfoLines; ++n) {
        form.ReadProductInfo(n);
    }
    form.ReadStoredProfiles();
    form.ReadCountryCode();
}

void SendEntries(TNotebookDlg1& form)
{
    for (std::int32_t n = 0; n < MsnEntries; ++n) {
        form.SendMsn(n);
    }
    for (std::int32_t n = 0; n < LocalNumbers; ++n) {
        form.SendLocalNumber(n);
    }
    for (std::int32_t n = 0; n < StoredProfiles; ++n) {
        form.SendProfile(n);
    }
    form.SendCountryCode();
}

} // namespace

// The progress bar keeps the maximum of the form description: the 23rd step, the country,
// goes beyond it and the bar stays full.
void TNotebookDlg1::Timer1OnTimer(TObject*)
{
    Timer1->Stop();
    if (!ModemFound()) {
        return;
    }
    Panel1->SetVisible(true);
    // Its answer, and whatever the search left unread, is thrown away below unlogged, so it
    // goes out as it is, without the notebook's logging of what came before a command.
    ModemConnection->SendCommand("E1V1");
    NoteEcho(true);
    DosSleep(AnswerPause);
    ModemConnection->ClearInput();
    RunGuarded(*this, [this] { ReadEntries(*this); });
    EndSequence(*this);
}

void TNotebookDlg1::Button1OnClick(TObject*)
{
    if (MessageDialog(SendWarning, mtWarning, mbYes | mbNo, 0) != mrYes) {
        return;
    }
    Label25->SetCaption("Sending data, Wait ....");
    Panel1->SetVisible(true);
    TabbedNotebook1->SetEnabled(false);
    ProgressBar1->SetMax(SendSteps);
    ProgressBar1->SetPosition(0);
    RunGuarded(*this, [this] { SendEntries(*this); });
    EndSequence(*this);
}

// The log is never cleared, so every save holds the whole run so far. The switch is read
// anew each time; only the first argument counts.
void TNotebookDlg1::SaveLog()
{
    if (CommandLineParamCount() > 0 && UpperCase(CommandLineParam(1)) == "/L") {
        ListBox1->Items().SaveToFile(LogFileName);
    }
}
