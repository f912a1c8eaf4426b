/*
 * Wraps a QTimer as a form component: reading Enabled only records the flag, and Loaded starts the
 * timer if it is set.
 */
#include "platform/classlib/forms/Timer.h"

#include "platform/classlib/forms/FormDescription.h"

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner)
{
    timer_.setInterval(1000);
    // The handler is looked up at each timeout, so one bound after construction is the one called.
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { CallEventHandler(onTimer_, this); });
}

bool TTimer::ReadProperty(const TFormProperty& property)
{
    if (property.Name == "Interval") {
        SetInterval(property.AsInteger());
    } else if (property.Name == "Enabled") {
        enabled_ = property.AsBoolean();
    } else {
        return TComponent::ReadProperty(property);
    }
    return true;
}

bool TTimer::BindEvent(const std::string& event, TNotifyEvent handler)
{
    if (event != "OnTimer") {
        return TComponent::BindEvent(event, std::move(handler));
    }
    SetOnTimer(std::move(handler));
    return true;
}

void TTimer::Loaded()
{
    if (enabled_) {
        Start();
    }
}
