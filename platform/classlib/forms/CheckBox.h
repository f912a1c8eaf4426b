#pragma once

#include "platform/classlib/forms/Control.h"

class QCheckBox;

class TCheckBox : public TControl {
    Q_OBJECT

public:
    explicit TCheckBox(TComponent* AOwner);

    bool Checked() const;
    void SetChecked(bool checked);

    QCheckBox* CheckBoxWidget() const;
    bool ReadProperty(const TFormProperty& property) override;

protected:
    void CaptionChanged() override;
};
