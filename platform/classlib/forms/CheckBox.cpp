#include "platform/classlib/forms/CheckBox.h"

#include "platform/classlib/forms/FormDescription.h"
#include "platform/classlib/forms/Text.h"

#include <QCheckBox>

TCheckBox::TCheckBox(TComponent* AOwner) : TControl(AOwner, new QCheckBox)
{
    CheckBoxWidget()->resize(97, 17);
}

QCheckBox* TCheckBox::CheckBoxWidget() const
{
    return static_cast<QCheckBox*>(Widget());
}

bool TCheckBox::Checked() const
{
    return CheckBoxWidget()->isChecked();
}

void TCheckBox::SetChecked(bool checked)
{
    CheckBoxWidget()->setChecked(checked);
}

void TCheckBox::CaptionChanged()
{
    CheckBoxWidget()->setText(MnemonicCaption(Caption()));
}

bool TCheckBox::ReadProperty(const TFormProperty& property)
{
    if (property.Name != "Checked") {
        return TControl::ReadProperty(property);
    }
    SetChecked(property.AsBoolean());
    return true;
}
