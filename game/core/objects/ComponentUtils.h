#pragma once
// Typed helpers on scene objects.

#include "engine/core/GameObject.h"

namespace game {

struct ComponentUtils {
    /// The object's T, added first when it has none; none for no object.
    template <class T>
    static T* GetOrAddComponent(engine::GameObject* object) {
        if (!object) return nullptr;
        if (T* existing = object->GetComponent<T>()) return existing;
        return object->AddComponent<T>();
    }
};

} // namespace game
