#include "dialogs/Units.h"

#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "link/Unit4.h"
#include "link/Unit5.h"
#include "platform/classlib/forms/Application.h"
#include "platform/classlib/forms/StartUp.h"

#include <QtGlobal>

void RegisterFormResources()
{
    Q_INIT_RESOURCE(forms);
}

void InitialiseUnits()
{
    Unit5Init();
    Unit4Init();
    Unit3Init();
    Unit2Init();
}

void StartWithoutMainForm(int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    StartWindowedProgram(argc, argv);
    RegisterFormResources();
    InitialiseUnits();
    new TApplication(nullptr);
}
