#pragma once

#include "platform/classlib/Object.h"
#include "platform/rtl/ShortString.h"

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class TFormProperty;

// An event handler; Sender is the component whose event it is.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// A named component that belongs to an owner. The owner frees the components it owns when
// it is freed; a component freed first leaves its owner's list.
class TComponent : public QObject, public TObject {
    Q_OBJECT

public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    const ShortString& Name() const { return name_; }
    void SetName(const ShortString& name);

    TComponent* Owner() const { return owner_; }

    // The components this one owns, in the order they were created.
    std::int32_t ComponentCount() const { return static_cast<std::int32_t>(components_.size()); }
    TComponent* Components(std::int32_t index) const { return components_.at(index); }

    // The owned component whose name equals name byte for byte, case included; nullptr if none.
    TComponent* FindComponent(const ShortString& name) const;

    // How the form reader hands over a stored property. False: the class has no such property.
    virtual bool ReadProperty(const TFormProperty& property);
    // How the form reader binds a stored event (OnClick ...). False: the class has no such event.
    virtual bool BindEvent(const std::string& event, TNotifyEvent handler);
    // Called by the form reader once every property of the component is read, before its
    // children are built.
    virtual void Loaded() {}

private:
    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    ShortString name_;
};

// Runs an event handler inside the frame that keeps exceptions away from Qt's event
// dispatch: an escaping exception goes to Application->HandleException. Once an exception
// was answered with Yes, no handler runs any more.
void CallEventHandler(const TNotifyEvent& handler, TObject* Sender);
