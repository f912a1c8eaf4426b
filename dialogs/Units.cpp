#include "dialogs/Units.h"

#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "link/Unit4.h"
#include "link/Unit5.h"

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
