#include "dialogs/Unit3.h"

TmodemConnection* ModemConnection = nullptr;
TExitProc SavedExitProc = nullptr;

TFindModem::TFindModem(TComponent* AOwner) : TForm(AOwner)
{
    ReadForm();
}

void Unit3Init()
{
    SavedExitProc = ExitProc;
    ExitProc = Unit3Exit;
    RegisterClasses({ClassOf<TFindModem>(), ClassOf<TLabel>(), ClassOf<TSpinEdit>(), ClassOf<TButton>()});
    ModemConnection = new TmodemConnection;
}

void Unit3Exit()
{
    ExitProc = SavedExitProc;
    // The port threads work on objects of the connection; they are stopped, and the port
    // closed, before the connection goes, so that no thread runs on freed memory while the
    // process ends.
    ModemConnection->StopThreads();
    ModemConnection->ClosePort();
    ObjectFree(ModemConnection);
}
