#include "platform/classlib/forms/Edit.h"

#include "platform/classlib/forms/FormDescription.h"
#include "platform/classlib/forms/Text.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// Refuses typing that would make the text longer than MaxLength. A longer text that was set
// stays, and the user may still shorten it.
class TypedLengthLimit : public QValidator {
public:
    TypedLengthLimit(const TEdit& edit, QObject* parent) : QValidator(parent), edit_(edit) {}

    State validate(QString& input, int&) const override
    {
        const int limit = edit_.MaxLength();
        const auto before = edit_.LineEdit()->text().size();
        return limit <= 0 || input.size() <= limit || input.size() <= before ? Acceptable : Invalid;
    }

private:
    const TEdit& edit_;
};

} // namespace

TEdit::TEdit(TComponent* AOwner) : TControl(AOwner, new QLineEdit)
{
    LineEdit()->setValidator(new TypedLengthLimit(*this, LineEdit()));
    LineEdit()->resize(121, 24);
}

QLineEdit* TEdit::LineEdit() const
{
    return static_cast<QLineEdit*>(Widget());
}

ShortString TEdit::Text() const
{
    return ToShortString(LineEdit()->text());
}

void TEdit::SetText(const ShortString& text)
{
    LineEdit()->setText(ToQString(text));
}

bool TEdit::ReadProperty(const TFormProperty& property)
{
    if (property.Name == "MaxLength") {
        SetMaxLength(property.AsInteger());
    } else if (property.Name == "Text") {
        SetText(property.AsString());
    } else {
        return TControl::ReadProperty(property);
    }
    return true;
}
