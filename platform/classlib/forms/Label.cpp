#include "platform/classlib/forms/Label.h"

#include "platform/classlib/forms/FormDescription.h"
#include "platform/classlib/forms/Text.h"

#include <QLabel>

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner, new QLabel)
{
    LabelWidget()->setTextFormat(Qt::PlainText);
    LabelWidget()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelWidget()->resize(65, 17);
}

QLabel* TLabel::LabelWidget() const
{
    return static_cast<QLabel*>(Widget());
}

void TLabel::CaptionChanged()
{
    LabelWidget()->setText(PlainCaption(Caption()));
}

bool TLabel::ReadProperty(const TFormProperty& property)
{
    if (property.Name == "Alignment") {
        const std::string& alignment = property.AsIdentifier();
        Qt::Alignment horizontal = Qt::AlignLeft;
        if (alignment == "taCenter") {
            horizontal = Qt::AlignHCenter;
        } else if (alignment == "taRightJustify") {
            horizontal = Qt::AlignRight;
        } else if (alignment != "taLeftJustify") {
            property.Fail("unknown alignment " + alignment);
        }
        LabelWidget()->setAlignment(horizontal | Qt::AlignTop);
    } else if (property.Name == "WordWrap") {
        LabelWidget()->setWordWrap(property.AsBoolean());
    } else if (property.Name == "AutoSize") {
        autoSize_ = property.AsBoolean();
    } else {
        return TControl::ReadProperty(property);
    }
    return true;
}

void TLabel::Loaded()
{
    TControl::Loaded();
    if (autoSize_) {
        // Sized to the text from the stored top-left corner, as the stored size was.
        const QPoint topLeft = Widget()->pos();
        Widget()->adjustSize();
        Widget()->move(topLeft);
    }
}
