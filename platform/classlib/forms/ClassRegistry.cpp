#include "platform/classlib/forms/ClassRegistry.h"

#include "platform/classlib/forms/TabbedNotebook.h"

#include <map>

namespace {

std::map<std::string, TComponentClass>& Registry()
{
    // The notebook's page class is the class library's own business: it is known from the
    // start, without a place in any program's registration lists.
    static std::map<std::string, TComponentClass> registry{{"TPage", ClassOf<TPage>()}};
    return registry;
}

} // namespace

void RegisterClasses(std::initializer_list<TComponentClass> classes)
{
    for (const TComponentClass& componentClass : classes) {
        Registry().try_emplace(componentClass.Name, componentClass);
    }
}

const TComponentClass* FindClass(const std::string& name)
{
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second;
}
