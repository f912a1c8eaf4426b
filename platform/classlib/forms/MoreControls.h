#pragma once

#include "platform/classlib/forms/Control.h"

// Classes that the start-up registers although no form of the program uses them; each is
// the plain Qt counterpart of its kind.

class TBevel : public TControl {
    Q_OBJECT

public:
    explicit TBevel(TComponent* AOwner);
};

class TTabSet : public TControl {
    Q_OBJECT

public:
    explicit TTabSet(TComponent* AOwner);
};

class TNoteBook : public TControl {
    Q_OBJECT

public:
    explicit TNoteBook(TComponent* AOwner);
};

class TStringGrid : public TControl {
    Q_OBJECT

public:
    explicit TStringGrid(TComponent* AOwner);
};
