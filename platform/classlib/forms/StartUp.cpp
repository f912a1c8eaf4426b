#include "platform/classlib/forms/StartUp.h"

#include "platform/rtl/CommandLine.h"

#include <QApplication>

void StartWindowedProgram(int& argc, char** argv)
{
    SetCommandLine(argc, argv);
    // Lives until the process ends: the program ends through HaltProgram, never by
    // returning from main.
    auto* application = new QApplication(argc, argv);
    // The message loop ends when the main form is closed, not when a window goes.
    application->setQuitOnLastWindowClosed(false);
}
