/*
 * Builds components from JSON by looking up their "type" string in a registry of factories.
 * Factories have to be registered before data naming them is read; an unusable entry gives a
 * warning and null.
 */
#include "engine/res/ComponentTypes.h"

#include <map>

namespace engine::res {

namespace {
// Created on first use, so registration works even during static initialisation. The transparent
// std::less<> allows lookup by string_view without a temporary string.
std::map<std::string, ComponentTypes::Factory, std::less<>>& Registry() {
    static std::map<std::string, ComponentTypes::Factory, std::less<>> registry;
    return registry;
}
} // namespace

void ComponentTypes::RegisterFactory(std::string name, Factory factory) {
    // Registering a name again replaces its earlier factory.
    Registry()[std::move(name)] = std::move(factory);
}

bool ComponentTypes::IsRegistered(std::string_view name) {
    return Registry().find(name) != Registry().end();
}

Component* ComponentTypes::Add(GameObject& go, const Json& component, ReadContext& context) {
    if (!component.is_object()) {
        context.Warn(std::string("a component must be an object, got ") + component.type_name());
        return nullptr;
    }
    auto type = component.find("type");
    if (type == component.end() || !type->is_string()) {
        context.Warn("a component has no \"type\" string");
        return nullptr;
    }
    const auto& name = type->get_ref<const std::string&>();
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        context.Warn("unknown component type \"" + name + "\"");
        return nullptr;
    }
    return it->second(go, component, context);
}

} // namespace engine::res
