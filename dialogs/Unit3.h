#pragma once

#include "link/Unit4.h"
#include "platform/classlib/forms/Controls.h"
#include "platform/rtl/ExitChain.h"

// The modem search dialog: asks for the COM port number and identifies the modem there.
class TFindModem : public TForm {
    Q_OBJECT

public:
    explicit TFindModem(TComponent* AOwner);

    PUBLISHED(TLabel, Label1);
    PUBLISHED(TSpinEdit, SpinEdit1);
    PUBLISHED(TButton, Button1);
    PUBLISHED(TLabel, Label2);
    PUBLISHED(TButton, Button2);

    // "~Connect": one connection attempt.
    Q_INVOKABLE void Button1OnClick(TObject* Sender);
};

// The program's one connection to the modem, created before any form.
extern TmodemConnection* ModemConnection;
// The exit procedure that Unit3Init replaced; Unit3Exit puts it back.
extern TExitProc SavedExitProc;

void Unit3Init();
void Unit3Exit();
