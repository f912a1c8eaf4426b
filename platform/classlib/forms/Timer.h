/*
 * Puts a QTimer behind a form component's property, event and load hooks. The interval and the
 * running state live in the QTimer itself; the handler is kept beside it in onTimer_.
 */
#pragma once

#include "platform/classlib/forms/Component.h"

#include <QTimer>
#include <cstdint>

// Calls OnTimer every Interval milliseconds while it runs.
class TTimer : public TComponent {
    Q_OBJECT

public:
    explicit TTimer(TComponent* AOwner);

    std::int32_t Interval() const { return timer_.interval(); }
    void SetInterval(std::int32_t milliseconds) { timer_.setInterval(milliseconds); }
    // Starting a timer that already runs begins its interval afresh.
    void Start() { timer_.start(); }
    void Stop() { timer_.stop(); }
    bool Running() const { return timer_.isActive(); }

    const TNotifyEvent& OnTimer() const { return onTimer_; }
    void SetOnTimer(TNotifyEvent handler) { onTimer_ = std::move(handler); }

    bool ReadProperty(const TFormProperty& property) override;
    bool BindEvent(const std::string& event, TNotifyEvent handler) override;
    void Loaded() override;

private:
    QTimer timer_;
    TNotifyEvent onTimer_;
    bool enabled_ = true;
};
