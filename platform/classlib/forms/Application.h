#pragma once

#include "platform/classlib/forms/Component.h"
#include "platform/classlib/forms/Form.h"
#include "platform/classlib/forms/ModalResult.h"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

// The application object: creates the forms, runs the message loop on the main thread and
// reports exceptions that escape event handlers.
class QuitRequests;

class TApplication : public TComponent {
    Q_OBJECT

public:
    explicit TApplication(TComponent* AOwner = nullptr);
    // Frees every form that still exists.
    ~TApplication() override;

    // Builds a form of class T owned by the application; the first one becomes the main
    // form. A form that cannot be built leaves reference nullptr and is reported as an
    // exception from an event handler.
    template <class T>
    void CreateForm(T*& reference);

    // Enters the form in the list that Run creates before it shows the main form; an entry
    // whose variable already holds the main form creates nothing. Run works through the list
    // only when a main form exists.
    template <class T>
    static void AddAutoCreateForm(T*& reference);

    // Shows the main form and runs the message loop until the application is told to end.
    // Returns at once when there is no main form, before the auto-create list.
    void Run();
    // Handles every window message that is waiting, then returns; never waits.
    void ProcessMessages();
    // Ends Run's loop once the running handler has returned to it.
    void Terminate();
    bool Terminated() const { return terminated_; }
    // A quit request of the system (QuitRequests): Terminate, and every modal form or box
    // that is up, or comes up before the program has ended, is answered as its cancel key
    // would answer it, so that nothing waits for a user who is no longer there.
    void RequestQuit();
    bool QuitRequested() const { return quitRequested_; }

    TForm* MainForm() const { return mainForm_; }

    // The "Critical Error" box: No goes on, Yes ends the program: the exception leaves every
    // event loop and reaches the program-wide report.
    void HandleException(std::exception_ptr exception);
    // The box itself; gives mrYes or mrNo.
    TModalResult ShowException(std::exception_ptr exception);

    // True once an exception was answered with Yes and is on its way out.
    bool Terminating() const { return static_cast<bool>(leaving_); }
    // Raises the exception answered with Yes again, if there is one.
    void RaiseIfTerminating() const;

private:
    void AddForm(TForm* form);

    struct AutoCreateEntry {
        std::function<void(TApplication&)> Create;
    };
    static std::vector<AutoCreateEntry>& AutoCreateForms();

    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    bool quitRequested_ = false;
    std::exception_ptr leaving_;
    std::unique_ptr<QuitRequests> quitRequests_;
};

extern TApplication* Application;

// The loop that every wait of the class library runs (the message loop, modal forms,
// message boxes): handles messages, sleeping while none come, until done() holds. Once an
// exception was answered with Yes it raises that exception again instead, so that every
// loop is left; the report of the program's end waits without leaving.
void WaitUntil(const std::function<bool()>& done, bool leaveWhenTerminating = true);

// The loop of a modal form or box: WaitUntil, which once the program has been asked to quit
// also calls answerQuit, to end the window as its cancel key would. answerQuit gives false
// while it cannot do so yet (a cancel button that is disabled meanwhile); it is then asked
// again after the next message.
void WaitModal(const std::function<bool()>& done, const std::function<bool()>& answerQuit,
               bool leaveWhenTerminating = true);

template <class T>
void TApplication::CreateForm(T*& reference)
{
    reference = nullptr;
    try {
        reference = new T(this);
    } catch (...) {
        HandleException(std::current_exception());
        RaiseIfTerminating();
        return;
    }
    AddForm(reference);
}

template <class T>
void TApplication::AddAutoCreateForm(T*& reference)
{
    T** variable = &reference;
    AutoCreateForms().push_back({[variable](TApplication& application) {
        if (*variable != application.MainForm()) {
            application.CreateForm(*variable);
        }
    }});
}
