#include "platform/classlib/forms/Control.h"

#include "platform/classlib/forms/Form.h"
#include "platform/classlib/forms/FormDescription.h"
#include "platform/classlib/forms/PropertyValues.h"
#include "platform/classlib/forms/Text.h"

#include <QAbstractScrollArea>

TControl::TControl(TComponent* AOwner, QWidget* widget) : TComponent(AOwner), widget_(widget)
{
}

TControl::~TControl()
{
    // The widget may already have gone with its parent widget.
    delete widget_.data();
}

TForm* TControl::ParentForm()
{
    TControl* top = this;
    while (top->parent_ != nullptr) {
        top = top->parent_;
    }
    return qobject_cast<TForm*>(top);
}

void TControl::InsertControl(TControl* child)
{
    child->parent_ = this;
    child->widget_->setParent(ClientWidget());
    // A widget given a new parent is hidden; it is shown unless it is told otherwise.
    child->widget_->show();
}

void TControl::SetCaption(const ShortString& caption)
{
    caption_ = caption;
    CaptionChanged();
}

bool TControl::Visible() const
{
    return !widget_->isHidden();
}

void TControl::SetVisible(bool visible)
{
    widget_->setVisible(visible);
}

bool TControl::Enabled() const
{
    return !widget_->testAttribute(Qt::WA_ForceDisabled);
}

void TControl::SetEnabled(bool enabled)
{
    widget_->setEnabled(enabled);
}

void TControl::SetHint(const ShortString& hint)
{
    hint_ = hint;
    widget_->setToolTip(ToQString(hint));
}

void TControl::SetBounds(int left, int bottom, int width, int height)
{
    const int parentHeight = parent_ != nullptr ? parent_->ClientHeight() : height + bottom;
    widget_->setGeometry(left, parentHeight - bottom - height, width, height);
}

void TControl::SetColor(const QColor& color)
{
    // Lists and texts paint their contents on the entry-field colour, not the window's.
    const bool scrolled = qobject_cast<QAbstractScrollArea*>(widget_.data()) != nullptr;
    QPalette palette = widget_->palette();
    palette.setColor(scrolled ? QPalette::Base : widget_->backgroundRole(), color);
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
}

void TControl::SetFontColor(const QColor& color)
{
    QPalette palette = widget_->palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, color);
    }
    widget_->setPalette(palette);
}

int TControl::ClientHeight() const
{
    return ClientWidget()->height();
}

bool TControl::ReadProperty(const TFormProperty& property)
{
    const std::string& name = property.Name;
    QFont font = widget_->font();
    if (ReadFontProperty(font, "Font", property)) {
        widget_->setFont(font);
    } else if (name == "Left") {
        left_ = property.AsInteger();
    } else if (name == "Bottom") {
        bottom_ = property.AsInteger();
    } else if (name == "Width") {
        width_ = property.AsInteger();
    } else if (name == "Height") {
        height_ = property.AsInteger();
    } else if (name == "Caption") {
        SetCaption(property.AsString());
    } else if (name == "Visible") {
        SetVisible(property.AsBoolean());
    } else if (name == "Enabled") {
        SetEnabled(property.AsBoolean());
    } else if (name == "Hint") {
        SetHint(property.AsString());
    } else if (name == "TabOrder") {
        tabOrder_ = property.AsInteger();
    } else if (name == "Color") {
        SetColor(ColorValue(property));
    } else if (name == "Font.Color" || name == "PenColor") {
        SetFontColor(ColorValue(property));
    } else {
        return TComponent::ReadProperty(property);
    }
    return true;
}

void TControl::Loaded()
{
    if (left_ || bottom_ || width_ || height_) {
        SetBounds(left_.value_or(widget_->x()), bottom_.value_or(0), width_.value_or(widget_->width()),
                  height_.value_or(widget_->height()));
    }
}
