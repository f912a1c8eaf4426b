#include "platform/classlib/forms/Edit.h"

#include "platform/classlib/forms/FormDescription.h"
#include "platform/classlib/forms/Text.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// Refuses typing that would make the text longer than MaxLength. A longer text that was set
// stays, and the user may still shorten it. The line edit asks only after it has changed its
// text, so the length shown before comes from its textChanged signal.
class TypedLengthLimit : public QValidator {
public:
    TypedLengthLimit(const TEdit& edit, QLineEdit& line) : QValidator(&line), edit_(edit)
    {
        QObject::connect(&line, &QLineEdit::textChanged, this,
                         [this](const QString& text) { shownLength_ = text.size(); });
    }

    State validate(QString& input, int&) const override
    {
        const int limit = edit_.MaxLength();
        return limit <= 0 || input.size() <= limit || input.size() <= shownLength_ ? Acceptable : Invalid;
    }

private:
    const TEdit& edit_;
    qsizetype shownLength_ = 0;
};

} // namespace

TEdit::TEdit(TComponent* AOwner) : TControl(AOwner, new QLineEdit)
{
    LineEdit()->setValidator(new TypedLengthLimit(*this, *LineEdit()));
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
    // The line edit checks a set text too, and a text it judged invalid would let the next
    // key through unchecked; what the program sets is valid whatever its length.
    const QValidator* limit = LineEdit()->validator();
    LineEdit()->setValidator(nullptr);
    LineEdit()->setText(ToQString(text));
    LineEdit()->setValidator(limit);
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
