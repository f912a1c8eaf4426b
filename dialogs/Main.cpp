#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "link/Unit4.h"
#include "link/Unit5.h"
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
        Q_INIT_RESOURCE(forms);
        TApplication::AddAutoCreateForm(NotebookDlg1);
        Unit5Init();
        Unit4Init();
        Unit3Init();
        Unit2Init();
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
