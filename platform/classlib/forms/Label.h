#pragma once

#include "platform/classlib/forms/Control.h"

class QLabel;

class TLabel : public TControl {
    Q_OBJECT

public:
    explicit TLabel(TComponent* AOwner);

    QLabel* LabelWidget() const;
    bool ReadProperty(const TFormProperty& property) override;
    void Loaded() override;

protected:
    void CaptionChanged() override;

private:
    bool autoSize_ = false;
};
