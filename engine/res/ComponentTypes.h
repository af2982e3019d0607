#pragma once
// The component types that JSON templates may name. Each type registers under a name with a
// reader that fills a new component from its JSON object ({"type": "SpriteRenderer", ...}); a
// described type can register without one and is read through its field list.

#include "engine/core/GameObject.h"
#include "engine/res/Fields.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine::res {

/// Registry of component types by name, for templates read from JSON.
class ComponentTypes {
public:
    /// Adds a component of the registered type to an object and fills it; null when it fails.
    using Factory = std::function<Component*(GameObject&, const Json&, ReadContext&)>;

    /// Registers (or replaces) a type under `name` with a reader for its JSON object.
    template <class T>
    static void Register(std::string name, std::function<void(T&, const Json&)> reader) {
        RegisterFactory(
            std::move(name),
            [reader = std::move(reader)](GameObject& go, const Json& j, ReadContext&) -> Component* {
                T* c = go.AddComponent<T>();
                if (reader) reader(*c, j);
                return c;
            });
    }
    /// Registers a described type, read through its field list.
    template <Described T>
    static void Register(std::string name) {
        RegisterFactory(std::move(name),
                        [](GameObject& go, const Json& j, ReadContext& context) -> Component* {
                            T* c = go.AddComponent<T>();
                            ReadFields(j, *c, context);
                            return c;
                        });
    }

    /// Registers a type-erased factory under `name`.
    static void RegisterFactory(std::string name, Factory factory);
    /// True when a type of that name is registered.
    static bool IsRegistered(std::string_view name);
    /// Adds the component a JSON object describes (by its "type"); warns and adds nothing when the
    /// object or its type is unknown.
    static Component* Add(GameObject& go, const Json& component, ReadContext& context);
};

} // namespace engine::res
