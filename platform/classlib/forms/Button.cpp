#include "platform/classlib/forms/Button.h"

#include "platform/classlib/forms/Form.h"
#include "platform/classlib/forms/FormDescription.h"
#include "platform/classlib/forms/Text.h"

#include <QPushButton>
#include <QStyle>

TButton::TButton(TComponent* AOwner) : TControl(AOwner, new QPushButton)
{
    // No button of the class library is pressed by Enter unless it is asked to be.
    PushButton()->setAutoDefault(false);
    PushButton()->resize(75, 25);
    QObject::connect(PushButton(), &QPushButton::clicked, this, [this] { Click(); });
}

QPushButton* TButton::PushButton() const
{
    return static_cast<QPushButton*>(Widget());
}

void TButton::Click()
{
    TForm* form = ParentForm();
    if (form != nullptr && modalResult_ != mrNone) {
        form->SetModalResult(modalResult_);
    }
    CallEventHandler(onClick_, this);
}

void TButton::CaptionChanged()
{
    PushButton()->setText(MnemonicCaption(Caption()));
}

bool TButton::ReadProperty(const TFormProperty& property)
{
    if (property.Name == "Cancel") {
        SetCancel(property.AsBoolean());
    } else if (property.Name == "ModalResult") {
        const std::string& result = property.AsIdentifier();
        if (result == "mrOk") {
            SetModalResult(mrOk);
        } else if (result == "mrCancel") {
            SetModalResult(mrCancel);
        } else if (result == "mrYes") {
            SetModalResult(mrYes);
        } else if (result == "mrNo") {
            SetModalResult(mrNo);
        } else if (result == "mrNone") {
            SetModalResult(mrNone);
        } else {
            property.Fail("unknown modal result " + result);
        }
    } else {
        return TControl::ReadProperty(property);
    }
    return true;
}

bool TButton::BindEvent(const std::string& event, TNotifyEvent handler)
{
    if (event != "OnClick") {
        return TControl::BindEvent(event, std::move(handler));
    }
    SetOnClick(std::move(handler));
    return true;
}

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner)
{
}

bool TBitBtn::ReadProperty(const TFormProperty& property)
{
    if (property.Name != "Kind") {
        return TButton::ReadProperty(property);
    }
    if (property.AsIdentifier() != "bkCancel") {
        property.Fail("unknown kind " + property.AsIdentifier());
    }
    PushButton()->setIcon(PushButton()->style()->standardIcon(QStyle::SP_DialogCancelButton));
    SetCancel(true);
    SetModalResult(mrCancel);
    return true;
}
