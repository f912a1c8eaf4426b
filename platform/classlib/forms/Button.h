#pragma once

#include "platform/classlib/forms/Control.h"
#include "platform/classlib/forms/ModalResult.h"

class QPushButton;

class TButton : public TControl {
    Q_OBJECT

public:
    explicit TButton(TComponent* AOwner);

    // The form's cancel button: Escape presses it.
    bool Cancel() const { return cancel_; }
    void SetCancel(bool cancel) { cancel_ = cancel; }
    // Given to the form when the button is pressed, before OnClick runs.
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }

    const TNotifyEvent& OnClick() const { return onClick_; }
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    // What a press does: the form's modal result, then OnClick.
    void Click();

    QPushButton* PushButton() const;
    bool ReadProperty(const TFormProperty& property) override;
    bool BindEvent(const std::string& event, TNotifyEvent handler) override;

protected:
    void CaptionChanged() override;

private:
    bool cancel_ = false;
    TModalResult modalResult_ = mrNone;
    TNotifyEvent onClick_;
};

// A button with a picture. The cancel kind shows the style's cancel picture, is the form's
// cancel button and gives mrCancel.
class TBitBtn : public TButton {
    Q_OBJECT

public:
    explicit TBitBtn(TComponent* AOwner);

    bool ReadProperty(const TFormProperty& property) override;
};
