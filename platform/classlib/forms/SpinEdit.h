#pragma once

#include "platform/classlib/forms/Control.h"

#include <cstdint>

class QSpinBox;

// A number field whose Value stays within MinValue to MaxValue: setting a value outside is
// ignored; a typed whole number outside is pulled to the nearer bound (an emptied field
// counting as 0); typed text that is not a whole number leaves the value as it was. Reading
// Value takes what was typed and shows the number it gives, so the field never shows a
// number other than the one the program goes on with.
class TSpinEdit : public TControl {
    Q_OBJECT

public:
    explicit TSpinEdit(TComponent* AOwner);

    std::int32_t Value() const;
    void SetValue(std::int32_t value);
    std::int32_t MinValue() const;
    void SetMinValue(std::int32_t value);
    std::int32_t MaxValue() const;
    void SetMaxValue(std::int32_t value);

    QSpinBox* SpinBox() const;
    bool ReadProperty(const TFormProperty& property) override;
};
