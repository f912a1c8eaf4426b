#include "platform/classlib/forms/TabbedNotebook.h"

#include "platform/classlib/forms/FormDescription.h"
#include "platform/classlib/forms/PropertyValues.h"
#include "platform/classlib/forms/Text.h"

#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <optional>

namespace {

// The positions on a page were laid out for a notebook whose frame is wider than Qt's and
// left the page a client area of the stored size in its middle. Kept at that size in the
// middle of the larger page that Qt gives, the area puts every control where that frame
// had it: the ones that span or fill the area still do, and centred ones stay centred.
class NotebookPage : public QWidget {
public:
    NotebookPage() : client_(new QWidget(this)) { PlaceClient(); }

    QWidget* Client() const { return client_; }

    void SetClientWidth(int width)
    {
        clientWidth_ = width;
        PlaceClient();
    }

    void SetClientHeight(int height)
    {
        clientHeight_ = height;
        PlaceClient();
    }

protected:
    void resizeEvent(QResizeEvent*) override { PlaceClient(); }

private:
    // A size that the form does not store follows the page. On a page too small for the
    // area, its top-left corner stays in sight.
    void PlaceClient()
    {
        const QSize area(clientWidth_.value_or(width()), clientHeight_.value_or(height()));
        const QPoint topLeft(std::max(0, (width() - area.width()) / 2), std::max(0, (height() - area.height()) / 2));
        client_->setGeometry(QRect(topLeft, area));
    }

    QWidget* client_;
    std::optional<int> clientWidth_;
    std::optional<int> clientHeight_;
};

NotebookPage* AsNotebookPage(QWidget* widget)
{
    return static_cast<NotebookPage*>(widget);
}

} // namespace

TPage::TPage(TComponent* AOwner) : TControl(AOwner, new NotebookPage)
{
}

QWidget* TPage::ClientWidget() const
{
    return AsNotebookPage(Widget())->Client();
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
    if (property.Name == "ClientWidth") {
        AsNotebookPage(Widget())->SetClientWidth(property.AsInteger());
        return true;
    }
    if (property.Name == "ClientHeight") {
        AsNotebookPage(Widget())->SetClientHeight(property.AsInteger());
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
        throw EReadError("A " + ShortString(child->metaObject()->className()) +
                         " cannot lie on a TTabbedNotebook; only pages can");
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
