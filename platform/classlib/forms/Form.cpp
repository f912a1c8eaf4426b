#include "platform/classlib/forms/Form.h"

#include "platform/classlib/forms/Application.h"
#include "platform/classlib/forms/Button.h"
#include "platform/classlib/forms/FormReader.h"
#include "platform/classlib/forms/Text.h"

#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>

namespace {

// The form's top-level window: Escape presses the cancel button, and a request to close
// the window goes the way of TForm::Close.
class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm& form) : form_(form) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Escape || !form_.PressCancelButton()) {
            QWidget::keyPressEvent(event);
        }
    }

    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        form_.Close();
    }

private:
    TForm& form_;
};

} // namespace

TForm::TForm(TComponent* AOwner) : TControl(AOwner, new FormWindow(*this))
{
}

TForm::~TForm() = default;

void TForm::Show()
{
    CallEventHandler(onShow_, this);
    if (centred_) {
        PlaceOnScreen();
    }
    Widget()->show();
    Widget()->raise();
    Widget()->activateWindow();
}

void TForm::Hide()
{
    Widget()->hide();
}

TModalResult TForm::ShowModal()
{
    modalResult_ = mrNone;
    modal_ = true;
    Widget()->setWindowModality(Qt::ApplicationModal);
    Show();
    try {
        WaitModal([this] { return modalResult_ != mrNone; }, [this] { return PressCancelButton(); });
    } catch (...) {
        modal_ = false;
        Hide();
        throw;
    }
    modal_ = false;
    Hide();
    Widget()->setWindowModality(Qt::NonModal);
    return modalResult_;
}

void TForm::SetModalResult(TModalResult result)
{
    modalResult_ = result;
}

void TForm::Close()
{
    if (modal_) {
        SetModalResult(mrCancel);
    } else if (Application != nullptr && Application->MainForm() == this) {
        Application->Terminate();
    } else {
        Hide();
    }
}

TButton* TForm::CancelButton() const
{
    for (std::int32_t i = 0; i < ComponentCount(); ++i) {
        auto* button = qobject_cast<TButton*>(Components(i));
        if (button != nullptr && button->Cancel() && button->Widget()->isVisible() && button->Widget()->isEnabled()) {
            return button;
        }
    }
    return nullptr;
}

bool TForm::PressCancelButton()
{
    TButton* cancel = CancelButton();
    if (cancel == nullptr) {
        return false;
    }
    cancel->Click();
    return true;
}

void TForm::PlaceOnScreen()
{
    const QRect screen = Widget()->screen()->availableGeometry();
    Widget()->move(screen.center() - QPoint(Widget()->width() / 2, Widget()->height() / 2));
}

bool TForm::ReadProperty(const TFormProperty& property)
{
    const std::string& name = property.Name;
    if (name == "ClientWidth") {
        Widget()->resize(property.AsInteger(), Widget()->height());
    } else if (name == "ClientHeight") {
        Widget()->resize(Widget()->width(), property.AsInteger());
    } else if (name == "BorderStyle") {
        // bsDialog: a dialog frame the user cannot resize.
        fixedSize_ = property.AsIdentifier() == "bsDialog";
        if (!fixedSize_ && property.AsIdentifier() != "bsSizeable") {
            property.Fail("bsDialog or bsSizeable was expected");
        }
    } else if (name == "BorderIcons") {
        borderIcons_ = !property.AsSet().empty();
    } else if (name == "Position") {
        centred_ = property.AsIdentifier() == "poScreenCenter";
        if (!centred_ && property.AsIdentifier() != "poDesigned") {
            property.Fail("poScreenCenter or poDesigned was expected");
        }
    } else if (name == "Icon") {
        Widget()->setWindowIcon(QIcon(ToQString(property.AsString())));
    } else {
        return TControl::ReadProperty(property);
    }
    return true;
}

void TForm::CaptionChanged()
{
    Widget()->setWindowTitle(PlainCaption(Caption()));
}

bool TForm::BindEvent(const std::string& event, TNotifyEvent handler)
{
    if (event == "OnCreate") {
        onCreate_ = std::move(handler);
    } else if (event == "OnShow") {
        onShow_ = std::move(handler);
    } else {
        return TControl::BindEvent(event, std::move(handler));
    }
    return true;
}

void TForm::Loaded()
{
    Qt::WindowFlags flags = Qt::Window;
    if (!borderIcons_) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    }
    Widget()->setWindowFlags(flags);
    if (fixedSize_) {
        Widget()->setFixedSize(Widget()->size());
    }
}

void TForm::ReadForm()
{
    const std::string formClass = metaObject()->className();
    const QString resource = ":/forms/" + QString::fromStdString(formClass);
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        throw EReadError(ShortString("No stored form description for class " + formClass));
    }
    const QByteArray text = file.readAll();
    ReadForm(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), resource.toStdString());
}

void TForm::ReadForm(std::string_view description, const std::string& source)
{
    BuildForm(*this, ParseFormDescription(description, source));
    CallEventHandler(onCreate_, this);
}
