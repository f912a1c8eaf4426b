#include "dialogs/Unit2.h"
#include "dialogs/Units.h"
#include "platform/classlib/forms/Controls.h"
#include "platform/classlib/forms/StartUp.h"
#include "platform/rtl/ExitChain.h"

#include <exception>

// The program's frame: start-up, the message loop, and the end through the exit chain with
// exit code 0, also after the report of an exception that nothing else handled.
[[noreturn]] void MainProgram(int argc, char** argv)
{
    StartWindowedProgram(argc, argv);
    try {
        RegisterFormResources();
        TApplication::AddAutoCreateForm(NotebookDlg1);
        InitialiseUnits();
        new TApplication(nullptr);
        Application->CreateForm(NotebookDlg1);
        Application->Run();
        ObjectFree(Application);
    } catch (...) {
        ReportUnhandledException(std::current_exception());
    }
    HaltProgram(0);
}

int main(int argc, char** argv)
{
    MainProgram(argc, argv);
}
