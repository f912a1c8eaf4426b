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

void TProgressBar::ShowPosition()
{
    // Qt drops a value outside its range, so the bar is given the share it is to show and
    // Position keeps what was set.
    Bar()->setRange(0, 100);
    Bar()->setValue(Percent());
    Bar()->setFormat(QStringLiteral("%1 %").arg(Percent()));
    Bar()->repaint();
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
