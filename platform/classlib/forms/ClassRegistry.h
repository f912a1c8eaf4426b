#pragma once

#include "platform/classlib/forms/Component.h"

#include <initializer_list>
#include <string>

// A class reference: the class's name and how to build a component of it.
struct TComponentClass {
    std::string Name;
    TComponent* (*Create)(TComponent* AOwner);
};

template <class T>
TComponentClass ClassOf()
{
    return {T::staticMetaObject.className(), [](TComponent* AOwner) -> TComponent* { return new T(AOwner); }};
}

// Makes the classes known to the form reader by name. Registering a name again changes nothing.
void RegisterClasses(std::initializer_list<TComponentClass> classes);

// The registered class of that name, nullptr when none is registered.
const TComponentClass* FindClass(const std::string& name);
