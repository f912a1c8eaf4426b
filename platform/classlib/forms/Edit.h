#pragma once

#include "platform/classlib/forms/Control.h"

class QLineEdit;

// A one-line edit. MaxLength limits what the user types; SetText shows any text whole.
class TEdit : public TControl {
    Q_OBJECT

public:
    explicit TEdit(TComponent* AOwner);

    ShortString Text() const;
    void SetText(const ShortString& text);
    // 0: no limit.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength) { maxLength_ = maxLength; }

    QLineEdit* LineEdit() const;
    bool ReadProperty(const TFormProperty& property) override;

private:
    int maxLength_ = 0;
};
