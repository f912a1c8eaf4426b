// GoogleTest's main for the dialogs: the program's own start-up up to its main form, so that
// the forms, the application object and ModemConnection are the real ones.

#include "dialogs/Units.h"
#include "platform/classlib/forms/Application.h"
#include "platform/classlib/forms/StartUp.h"
#include "platform/rtl/ExitChain.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Also when CTest lists the tests at build time: no test needs a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    StartWindowedProgram(argc, argv);
    RegisterFormResources();
    InitialiseUnits();
    new TApplication(nullptr);
    const int failed = RUN_ALL_TESTS();
    // The exit chain stops the port threads before anything they use goes away.
    HaltProgram(failed);
}
