#include "dialogs/Unit3.h"

void TFindModem::Button1OnClick(TObject*)
{
}
