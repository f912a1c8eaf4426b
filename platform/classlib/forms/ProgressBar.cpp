#include "platform/classlib/forms/ProgressBar.h"

#include "platform/classlib/forms/FormDescription.h"
#include "platform/classlib/forms/PropertyValues.h"

#include <QProgressBar>
#include <algorithm>

TProgressBar::TProgressBar(TComponent* AOwner) : TControl(AOwner, new QProgressBar)
{
    Bar()->setAlignment(Qt::AlignCenter);
    Bar()->setTextVisible(true);
    Bar()->resize(150, 16);
    ShowPosition();
}

QProgressBar* TProgressBar::Bar() const
{
    return static_cast<QProgressBar*>(Widget());
}

void TProgressBar::SetMin(std::int32_t value)
{
    min_ = value;
    ShowPosition();
}

void TProgressBar::SetMax(std::int32_t value)
{
    max_ = value;
    ShowPosition();
}

void TProgressBar::SetPosition(std::int32_t value)
{
    position_ = value;
    ShowPosition();
}

std::int32_t TProgressBar::Percent() const
{
    if (max_ <= min_) {
        return position_ >= max_ ? 100 : 0;
    }
    const auto share = (std::int64_t{position_} - min_) * 100 / (std::int64_t{max_} - min_);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(share, 0, 100));
}

// A change is painted when messages are next processed, not at once, so that a step costs
// the work it counts no paint of its own: whoever steps the bar processes messages while the
// next piece of work goes on. The change that fills the bar is painted at once, since it ends
// the work shown and the bar may be hidden before any message is processed.
void TProgressBar::ShowPosition()
{
    const bool fills = Percent() == 100 && Bar()->value() < 100;
    // QProgressBar itself repaints at once whenever its value moves the bar; re-enabling
    // updates asks for the one deferred paint.
    Bar()->setUpdatesEnabled(false);
    // Qt drops a value outside its range, so the bar is given the share it is to show and
    // Position keeps what was set.
    Bar()->setRange(0, 100);
    Bar()->setValue(Percent());
    Bar()->setFormat(QStringLiteral("%1 %").arg(Percent()));
    Bar()->setUpdatesEnabled(true);
    if (fills) {
        Bar()->repaint();
    }
}

bool TProgressBar::ReadProperty(const TFormProperty& property)
{
    const std::string& name = property.Name;
    if (name == "Min") {
        SetMin(property.AsInteger());
    } else if (name == "Max") {
        SetMax(property.AsInteger());
    } else if (name == "Position") {
        SetPosition(property.AsInteger());
    } else if (name == "Color") {
        QPalette palette = Bar()->palette();
        palette.setColor(QPalette::Base, ColorValue(property));
        palette.setColor(QPalette::Window, ColorValue(property));
        Bar()->setPalette(palette);
    } else if (name == "BarColor") {
        QPalette palette = Bar()->palette();
        palette.setColor(QPalette::Highlight, ColorValue(property));
        palette.setColor(QPalette::HighlightedText, Qt::white);
        Bar()->setPalette(palette);
    } else {
        return TControl::ReadProperty(property);
    }
    return true;
}
