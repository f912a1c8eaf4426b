#include "dialogs/Unit2.h"

void TNotebookDlg1::Timer1OnTimer(TObject*)
{
    Timer1->Stop();
}

void TNotebookDlg1::Button1OnClick(TObject*)
{
}
