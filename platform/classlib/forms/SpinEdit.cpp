#include "platform/classlib/forms/SpinEdit.h"

#include "platform/classlib/forms/FormDescription.h"

#include <QRegularExpression>
#include <QSpinBox>
#include <algorithm>
#include <limits>

namespace {

// Lets the user type anything. A whole number, or nothing (read as 0), is taken and pulled
// into the range; any other text is left for the spin box to replace by the value it had.
class RangeSpinBox : public QSpinBox {
protected:
    QValidator::State validate(QString& input, int&) const override
    {
        bool whole = false;
        const QString text = input.trimmed();
        if (text.isEmpty()) {
            return QValidator::Acceptable;
        }
        text.toLongLong(&whole);
        return whole || IsHugeNumber(text) ? QValidator::Acceptable : QValidator::Intermediate;
    }

    int valueFromText(const QString& input) const override
    {
        const QString text = input.trimmed();
        bool whole = false;
        long long number = text.isEmpty() ? 0 : text.toLongLong(&whole);
        if (!whole && IsHugeNumber(text)) {
            number =
                text.startsWith(u'-') ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
        }
        return static_cast<int>(std::clamp<long long>(number, minimum(), maximum()));
    }

private:
    // Digits beyond what 64 bits hold are still a whole number, just far outside the range.
    static bool IsHugeNumber(const QString& text)
    {
        static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
        return digits.match(text).hasMatch();
    }
};

} // namespace

TSpinEdit::TSpinEdit(TComponent* AOwner) : TControl(AOwner, new RangeSpinBox)
{
    SpinBox()->setRange(0, 100);
    // The value changes when the typing is done, not at every key.
    SpinBox()->setKeyboardTracking(false);
    SpinBox()->resize(121, 24);
}

QSpinBox* TSpinEdit::SpinBox() const
{
    return static_cast<QSpinBox*>(Widget());
}

std::int32_t TSpinEdit::Value() const
{
    // The spin box takes what was typed only when it loses the focus, and a read need not
    // come after that: a field in a window that is not the active one never loses it. Taking
    // the text here puts the number read, pulled into the range, in the field as well.
    SpinBox()->interpretText();
    return SpinBox()->value();
}

void TSpinEdit::SetValue(std::int32_t value)
{
    if (value >= MinValue() && value <= MaxValue()) {
        SpinBox()->setValue(value);
    }
}

std::int32_t TSpinEdit::MinValue() const
{
    return SpinBox()->minimum();
}

void TSpinEdit::SetMinValue(std::int32_t value)
{
    SpinBox()->setMinimum(value);
}

std::int32_t TSpinEdit::MaxValue() const
{
    return SpinBox()->maximum();
}

void TSpinEdit::SetMaxValue(std::int32_t value)
{
    SpinBox()->setMaximum(value);
}

bool TSpinEdit::ReadProperty(const TFormProperty& property)
{
    if (property.Name == "MinValue") {
        SetMinValue(property.AsInteger());
    } else if (property.Name == "MaxValue") {
        SetMaxValue(property.AsInteger());
    } else if (property.Name == "Value") {
        const std::int32_t value = property.AsInteger();
        if (value < MinValue() || value > MaxValue()) {
            property.Fail("the value lies outside MinValue to MaxValue");
        }
        SetValue(value);
    } else {
        return TControl::ReadProperty(property);
    }
    return true;
}
