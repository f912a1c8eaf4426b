#pragma once

#include "platform/classlib/forms/Control.h"

#include <cstdint>

class QProgressBar;

// Position may stand beyond Max; the bar then shows full. The bar shows the whole per cent
// (Position - Min) * 100 / (Max - Min), held within 0 to 100, as its length and as the
// centred text "N %".
class TProgressBar : public TControl {
    Q_OBJECT

public:
    explicit TProgressBar(TComponent* AOwner);

    std::int32_t Min() const { return min_; }
    void SetMin(std::int32_t value);
    std::int32_t Max() const { return max_; }
    void SetMax(std::int32_t value);
    std::int32_t Position() const { return position_; }
    void SetPosition(std::int32_t value);
    std::int32_t Percent() const;

    QProgressBar* Bar() const;
    bool ReadProperty(const TFormProperty& property) override;

private:
    void ShowPosition();

    std::int32_t min_ = 0;
    std::int32_t max_ = 100;
    std::int32_t position_ = 0;
};
