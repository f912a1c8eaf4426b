/*
 * Keeps border and bevel settings as plain fields, which have no effect on the frame until Loaded
 * applies them.
 */
#pragma once

#include "platform/classlib/forms/Control.h"

class QFrame;

class TPanel : public TControl {
    Q_OBJECT

public:
    explicit TPanel(TComponent* AOwner);

    QFrame* Frame() const;
    bool ReadProperty(const TFormProperty& property) override;
    void Loaded() override;

private:
    int borderWidth_ = 0;
    int bevelWidth_ = 1;
    bool bordered_ = false;
    bool bevelInner_ = false;
};
