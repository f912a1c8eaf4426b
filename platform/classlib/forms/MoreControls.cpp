/*
 * Each constructor makes a Qt widget and hands it to TControl, adding no behaviour of its own; the
 * grid starts with 5 rows and 5 columns, the bevel as a sunken box.
 */
#include "platform/classlib/forms/MoreControls.h"

#include <QFrame>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>

namespace {

QFrame* LoweredBox()
{
    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return frame;
}

} // namespace

TBevel::TBevel(TComponent* AOwner) : TControl(AOwner, LoweredBox())
{
}

TTabSet::TTabSet(TComponent* AOwner) : TControl(AOwner, new QTabBar)
{
}

TNoteBook::TNoteBook(TComponent* AOwner) : TControl(AOwner, new QStackedWidget)
{
}

TStringGrid::TStringGrid(TComponent* AOwner) : TControl(AOwner, new QTableWidget(5, 5))
{
}
