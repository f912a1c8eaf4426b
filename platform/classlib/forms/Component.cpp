#include "platform/classlib/forms/Component.h"

#include "platform/classlib/forms/Text.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner)
{
    if (owner_ != nullptr) {
        owner_->components_.push_back(this);
    }
}

TComponent::~TComponent()
{
    // Last created first, so that nothing outlives what it was built on.
    while (!components_.empty()) {
        TComponent* last = components_.back();
        components_.pop_back();
        last->owner_ = nullptr;
        delete last;
    }
    if (owner_ != nullptr) {
        auto& siblings = owner_->components_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

void TComponent::SetName(const ShortString& name)
{
    name_ = name;
    setObjectName(ToQString(name));
}

TComponent* TComponent::FindComponent(const ShortString& name) const
{
    for (TComponent* component : components_) {
        if (component->Name() == name) {
            return component;
        }
    }
    return nullptr;
}

bool TComponent::ReadProperty(const TFormProperty&)
{
    return false;
}

bool TComponent::BindEvent(const std::string&, TNotifyEvent)
{
    return false;
}
