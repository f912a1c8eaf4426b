#pragma once

#include "platform/classlib/forms/Control.h"
#include "platform/classlib/forms/ModalResult.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TButton;

// A window built from the stored description of its class. A derived form class declares
// its component fields with PUBLISHED and its handlers as Q_INVOKABLE void X(TObject*), and
// calls ReadForm() at the end of its constructor; the reader then binds both by name.
class TForm : public TControl {
    Q_OBJECT

public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    void Show();
    void Hide();
    // Shows the form modal and runs a loop until a modal result is set; gives that result.
    // A quit request of the system presses the form's cancel button as soon as it can be
    // pressed.
    TModalResult ShowModal();
    TModalResult ModalResult() const { return modalResult_; }
    // A result other than mrNone ends ShowModal once the running handler has returned.
    void SetModalResult(TModalResult result);
    // A modal form ends with mrCancel, the main form ends the application, any other hides.
    void Close();

    bool ReadProperty(const TFormProperty& property) override;
    bool BindEvent(const std::string& event, TNotifyEvent handler) override;
    void Loaded() override;

    // The form's cancel button (Cancel true), if it can be pressed now: what Escape presses.
    TButton* CancelButton() const;
    // What Escape and a quit request of the system do: press that button. False when there
    // is none to press now.
    bool PressCancelButton();

    // How the form reader reaches the fields; not for other callers.
    struct Field {
        std::string Name;
        std::function<bool(TComponent*)> Assign;
    };
    std::vector<Field>& Fields() { return fields_; }

protected:
    void CaptionChanged() override;

    // Builds the form from its class's description in the resources (":/forms/<class>").
    void ReadForm();
    // Builds the form from the given description; source names it in error messages.
    void ReadForm(std::string_view description, const std::string& source);

    template <class T>
    std::nullptr_t PublishField(const char* name, T*& field)
    {
        fields_.push_back({name, [&field](TComponent* component) {
                               field = qobject_cast<T*>(component);
                               return field != nullptr;
                           }});
        return nullptr;
    }

private:
    void PlaceOnScreen();

    std::vector<Field> fields_;
    TModalResult modalResult_ = mrNone;
    bool modal_ = false;
    bool centred_ = false;
    bool fixedSize_ = false;
    bool borderIcons_ = true;
    TNotifyEvent onCreate_;
    TNotifyEvent onShow_;
};

// Declares a component field that the form reader binds to the component of that name.
#define PUBLISHED(ComponentClass, FieldName) \
    ComponentClass* FieldName = PublishField<ComponentClass>(#FieldName, FieldName)
