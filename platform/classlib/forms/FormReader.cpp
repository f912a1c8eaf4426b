#include "platform/classlib/forms/FormReader.h"

#include "platform/classlib/forms/ClassRegistry.h"
#include "platform/classlib/forms/Form.h"

#include <QMetaObject>
#include <algorithm>

namespace {

[[noreturn]] void Fail(const TFormObject& object, const std::string& reason)
{
    throw EReadError(ShortString(object.Source + " line " + std::to_string(object.Line) + ": " + reason));
}

bool IsEvent(const TFormProperty& property)
{
    return property.Name.size() > 2 && property.Name.starts_with("On") &&
           std::isupper(static_cast<unsigned char>(property.Name[2]));
}

// The form class's handler of that name, called through the form's own meta-object code,
// so that an exception from the handler passes through nothing compiled without exceptions.
TNotifyEvent FindHandler(TForm& form, const TFormProperty& property)
{
    const std::string& name = property.AsIdentifier();
    const QByteArray signature = QByteArray::fromStdString(name + "(TObject*)");
    const int index = form.metaObject()->indexOfMethod(signature.constData());
    if (index < 0) {
        property.Fail(std::string("the form class ") + form.metaObject()->className() + " has no handler " + name +
                      "(TObject* Sender)");
    }
    return [&form, index](TObject* Sender) {
        void* arguments[] = {nullptr, &Sender};
        form.qt_metacall(QMetaObject::InvokeMetaMethod, index, arguments);
    };
}

void ReadProperties(TForm& form, TComponent& component, const TFormObject& object)
{
    for (const TFormProperty& property : object.Properties) {
        if (IsEvent(property)) {
            if (!component.BindEvent(property.Name, FindHandler(form, property))) {
                property.Fail("a " + object.ClassName + " has no such event");
            }
        } else if (!component.ReadProperty(property)) {
            property.Fail("a " + object.ClassName + " has no such property");
        }
    }
}

void OrderFocus(std::vector<TControl*> controls)
{
    controls.erase(std::remove_if(controls.begin(), controls.end(), [](TControl* c) { return c->TabOrder() < 0; }),
                   controls.end());
    std::stable_sort(controls.begin(), controls.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (std::size_t i = 1; i < controls.size(); ++i) {
        QWidget::setTabOrder(controls[i - 1]->Widget(), controls[i]->Widget());
    }
}

TComponent* CreateComponent(TForm& form, const TFormObject& object)
{
    const TComponentClass* componentClass = FindClass(object.ClassName);
    if (componentClass == nullptr) {
        Fail(object, "class " + object.ClassName + " is not registered");
    }
    if (!object.Name.empty() && form.FindComponent(ShortString(object.Name)) != nullptr) {
        Fail(object, "a second component named " + object.Name);
    }
    TComponent* component = componentClass->Create(&form);
    component->SetName(ShortString(object.Name));
    return component;
}

void BuildChildren(TForm& form, TComponent& parent, const TFormObject& object)
{
    std::vector<TControl*> controls;
    for (const TFormObject& childObject : object.Children) {
        TComponent* child = CreateComponent(form, childObject);
        if (auto* control = qobject_cast<TControl*>(child)) {
            auto* parentControl = qobject_cast<TControl*>(&parent);
            if (parentControl == nullptr) {
                Fail(childObject, "a control cannot lie on a " + object.ClassName);
            }
            try {
                parentControl->InsertControl(control);
            } catch (const EReadError& error) {
                Fail(childObject, error.Message().str());
            }
            controls.push_back(control);
        }
        ReadProperties(form, *child, childObject);
        child->Loaded();
        BuildChildren(form, *child, childObject);
    }
    OrderFocus(controls);
}

void BindFields(TForm& form, const TFormObject& description)
{
    for (TForm::Field& field : form.Fields()) {
        TComponent* component = form.FindComponent(ShortString(field.Name));
        if (component == nullptr) {
            Fail(description, "no component named " + field.Name + " for the field of that name");
        }
        if (!field.Assign(component)) {
            Fail(description, "the component " + field.Name + " is a " + component->metaObject()->className() +
                                  ", of another class than its field");
        }
    }
}

} // namespace

void BuildForm(TForm& form, const TFormObject& description)
{
    const std::string formClass = form.metaObject()->className();
    if (description.ClassName != formClass) {
        Fail(description, "the description is of class " + description.ClassName + ", not " + formClass);
    }
    if (FindClass(formClass) == nullptr) {
        Fail(description, "class " + formClass + " is not registered");
    }
    form.SetName(ShortString(description.Name));
    ReadProperties(form, form, description);
    form.Loaded();
    BuildChildren(form, form, description);
    BindFields(form, description);
}
