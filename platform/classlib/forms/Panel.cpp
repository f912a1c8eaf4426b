/*
 * Draws a panel as a Qt frame with a centred caption. ReadProperty first gathers the border and
 * bevel settings into fields; Loaded then turns them into frame settings together, so the order in
 * which a form stores them does not matter. The frame keeps a reference to its panel and asks it
 * for the caption at each paint.
 */
#include "platform/classlib/forms/Panel.h"

#include "platform/classlib/forms/FormDescription.h"
#include "platform/classlib/forms/Text.h"

#include <QFrame>
#include <QPainter>

namespace {

// A frame that shows the panel's caption in its middle, as panels do.
class CaptionFrame : public QFrame {
public:
    // The panel is still under construction when this runs, so the reference may only be stored
    // here, not read.
    explicit CaptionFrame(const TPanel& panel) : panel_(panel) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        if (!panel_.Caption().IsEmpty()) {
            QPainter painter(this);
            painter.drawText(contentsRect(), Qt::AlignCenter, PlainCaption(panel_.Caption()));
        }
    }

private:
    const TPanel& panel_;
};

} // namespace

TPanel::TPanel(TComponent* AOwner) : TControl(AOwner, new CaptionFrame(*this))
{
    Frame()->resize(185, 41);
}

QFrame* TPanel::Frame() const
{
    // The cast holds because the constructor gives TControl a CaptionFrame, which is a QFrame.
    return static_cast<QFrame*>(Widget());
}

bool TPanel::ReadProperty(const TFormProperty& property)
{
    const std::string& name = property.Name;
    if (name == "BorderStyle") {
        bordered_ = property.AsIdentifier() == "bsSingle";
        if (!bordered_ && property.AsIdentifier() != "bsNone") {
            property.Fail("bsSingle or bsNone was expected");
        }
    } else if (name == "BorderWidth") {
        borderWidth_ = property.AsInteger();
    } else if (name == "BevelInner") {
        bevelInner_ = property.AsIdentifier() == "bvLowered";
        if (!bevelInner_ && property.AsIdentifier() != "bvNone") {
            property.Fail("bvLowered or bvNone was expected");
        }
    } else if (name == "BevelWidth") {
        bevelWidth_ = property.AsInteger();
    } else {
        return TControl::ReadProperty(property);
    }
    return true;
}

void TPanel::Loaded()
{
    TControl::Loaded();
    // The single border outside, the lowered bevel inside, the border width between them.
    Frame()->setFrameShape(bordered_ ? QFrame::Box : QFrame::NoFrame);
    Frame()->setLineWidth(bordered_ ? 1 : 0);
    Frame()->setContentsMargins(borderWidth_, borderWidth_, borderWidth_, borderWidth_);
    if (bevelInner_) {
        Frame()->setFrameShape(QFrame::Panel);
        Frame()->setFrameShadow(QFrame::Sunken);
        // The bevel takes the place of the box, so the border's pixel is added to it: BevelWidth 2
        // with bsSingle gives a line width of 3.
        Frame()->setLineWidth(bevelWidth_ + (bordered_ ? 1 : 0));
    }
}
