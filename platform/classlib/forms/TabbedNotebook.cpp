#include "platform/classlib/forms/TabbedNotebook.h"

#include "platform/classlib/forms/FormDescription.h"
#include "platform/classlib/forms/PropertyValues.h"
#include "platform/classlib/forms/Text.h"

#include <QTabBar>
#include <QTabWidget>

TPage::TPage(TComponent* AOwner) : TControl(AOwner, new QWidget)
{
}

int TPage::ClientHeight() const
{
    return clientHeight_ > 0 ? clientHeight_ : TControl::ClientHeight();
}

void TPage::ShowOnTab()
{
    auto* notebook = Parent() != nullptr ? qobject_cast<TTabbedNotebook*>(Parent()) : nullptr;
    if (notebook == nullptr) {
        return;
    }
    const int index = notebook->TabWidget()->indexOf(Widget());
    notebook->TabWidget()->setTabText(index, MnemonicCaption(Caption()));
    notebook->TabWidget()->setTabToolTip(index, ToQString(Hint()));
}

void TPage::CaptionChanged()
{
    ShowOnTab();
}

bool TPage::ReadProperty(const TFormProperty& property)
{
    if (property.Name == "ClientHeight") {
        // The page's area as the positions of its children were laid out for.
        clientHeight_ = property.AsInteger();
        return true;
    }
    const bool known = TControl::ReadProperty(property);
    if (property.Name == "Hint") {
        ShowOnTab();
    }
    return known;
}

TTabbedNotebook::TTabbedNotebook(TComponent* AOwner) : TControl(AOwner, new QTabWidget)
{
    TabWidget()->resize(300, 250);
}

QTabWidget* TTabbedNotebook::TabWidget() const
{
    return static_cast<QTabWidget*>(Widget());
}

std::int32_t TTabbedNotebook::PageIndex() const
{
    return TabWidget()->currentIndex();
}

void TTabbedNotebook::SetPageIndex(std::int32_t index)
{
    TabWidget()->setCurrentIndex(index);
}

std::int32_t TTabbedNotebook::PageCount() const
{
    return TabWidget()->count();
}

void TTabbedNotebook::InsertControl(TControl* child)
{
    if (qobject_cast<TPage*>(child) == nullptr) {
        throw EReadError("A " + ShortString(child->metaObject()->className()) + " cannot lie on a TTabbedNotebook; only pages can");
    }
    TControl::InsertControl(child);
    TabWidget()->addTab(child->Widget(), MnemonicCaption(child->Caption()));
}

bool TTabbedNotebook::ReadProperty(const TFormProperty& property)
{
    QFont font = TabWidget()->tabBar()->font();
    if (ReadFontProperty(font, "TabFont", property)) {
        TabWidget()->tabBar()->setFont(font);
        return true;
    }
    if (property.Name == "PageIndex") {
        SetPageIndex(property.AsInteger());
        return true;
    }
    return TControl::ReadProperty(property);
}
