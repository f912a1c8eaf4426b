#include "platform/classlib/forms/Application.h"

#include "platform/classlib/forms/ExceptionText.h"
#include "platform/classlib/forms/MessageBoxes.h"
#include "platform/classlib/forms/QuitRequests.h"
#include "platform/rtl/ExitChain.h"

#include <QCoreApplication>

TApplication* Application = nullptr;

TApplication::TApplication(TComponent* AOwner)
    : TComponent(AOwner), quitRequests_(std::make_unique<QuitRequests>([this] { RequestQuit(); }))
{
    Application = this;
}

TApplication::~TApplication()
{
    if (Application == this) {
        Application = nullptr;
    }
}

std::vector<TApplication::AutoCreateEntry>& TApplication::AutoCreateForms()
{
    static std::vector<AutoCreateEntry> entries;
    return entries;
}

void TApplication::AddForm(TForm* form)
{
    if (mainForm_ == nullptr) {
        mainForm_ = form;
    }
}

void TApplication::Run()
{
    // Without a main form there is nothing to run; a main form that could not be built has
    // been reported once already and is not built again from its auto-create entry.
    if (mainForm_ == nullptr) {
        return;
    }
    for (const AutoCreateEntry& entry : AutoCreateForms()) {
        entry.Create(*this);
    }
    mainForm_->Show();
    WaitUntil([this] { return terminated_; });
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents();
    RaiseIfTerminating();
}

void TApplication::Terminate()
{
    terminated_ = true;
}

void TApplication::RequestQuit()
{
    quitRequested_ = true;
    Terminate();
}

void TApplication::HandleException(std::exception_ptr exception)
{
    if (Terminating()) {
        return;
    }
    if (ShowException(exception) == mrYes) {
        leaving_ = exception;
    }
}

TModalResult TApplication::ShowException(std::exception_ptr exception)
{
    const ExceptionText described = DescribeException(exception);
    const std::string text = described.Message + " at " + AddressText(described.Address) + " !\r\nTerminate program ?";
    return ShowBox("Critical Error", text, mtCritical, mbYes | mbNo);
}

void TApplication::RaiseIfTerminating() const
{
    if (leaving_) {
        std::rethrow_exception(leaving_);
    }
}

void WaitUntil(const std::function<bool()>& done, bool leaveWhenTerminating)
{
    WaitModal(done, {}, leaveWhenTerminating);
}

void WaitModal(const std::function<bool()>& done, const std::function<bool()>& answerQuit, bool leaveWhenTerminating)
{
    auto leave = [leaveWhenTerminating] {
        if (leaveWhenTerminating && Application != nullptr) {
            Application->RaiseIfTerminating();
        }
    };
    bool answered = false;
    leave();
    while (!done()) {
        if (answerQuit && !answered && Application != nullptr && Application->QuitRequested()) {
            answered = answerQuit();
            if (answered) {
                continue;
            }
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        leave();
    }
}

void CallEventHandler(const TNotifyEvent& handler, TObject* Sender)
{
    // Once the program is on its way out after Yes, nothing of it runs any more, also while
    // the report's box waits for the user.
    if (!handler || (Application != nullptr && Application->Terminating())) {
        return;
    }
    try {
        handler(Sender);
    } catch (...) {
        const std::exception_ptr escaped = std::current_exception();
        if (Application == nullptr) {
            ReportUnhandledException(escaped);
            HaltProgram(0);
        }
        try {
            Application->HandleException(escaped);
        } catch (...) {
            // Only an exception answered with Yes comes out of the box's own loop; it is on
            // its way out already, and must not cross Qt's dispatch to get there.
        }
    }
}
