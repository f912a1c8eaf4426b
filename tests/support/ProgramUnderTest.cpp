// GoogleTest's main for the dialogs: the program's own start-up up to its main form, so that
// the forms, the application object and ModemConnection are the real ones. No test needs a
// real display, also when CTest lists the tests.

#include "dialogs/Units.h"
#include "platform/rtl/ExitChain.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    StartWithoutMainForm(argc, argv);
    const int failed = RUN_ALL_TESTS();
    // The exit chain stops the port threads before anything they use goes away.
    HaltProgram(failed);
}
