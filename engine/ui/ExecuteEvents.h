#pragma once
// Finding and calling event handlers on objects (see EventHandlers.h).

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine::ui {

/// True when the object has an enabled component implementing T.
template <class T>
bool HasHandler(const GameObject* object) {
    if (!object || !object->activeInHierarchy()) return false;
    for (T* h : object->GetComponents<T>())
        if (auto* c = dynamic_cast<Component*>(h); c && c->isActiveAndEnabled()) return true;
    return false;
}

/// The first object from `object` upwards with a handler of T, or null.
template <class T>
GameObject* GetEventHandler(GameObject* object) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (HasHandler<T>(t->gameObject())) return t->gameObject();
    return nullptr;
}

/// Calls `fn` on every enabled handler of T on the object; false when it has none.
template <class T, class Fn>
bool Execute(GameObject* object, Fn&& fn) {
    if (!HasHandler<T>(object)) return false;
    // Handlers may change the object's components; the list is taken first and each is
    // checked again before its call.
    std::vector<Ref<Component>> handlers;
    for (T* h : object->GetComponents<T>())
        if (auto* c = dynamic_cast<Component*>(h); c && c->isActiveAndEnabled()) handlers.emplace_back(c);
    for (const auto& ref : handlers)
        if (Component* c = ref.Get(); c && c->isActiveAndEnabled()) fn(*dynamic_cast<T*>(c));
    return true;
}

/// Calls the handlers of T on the first object from `object` upwards that has one; returns that
/// object, or null (also when its handlers destroyed it).
template <class T, class Fn>
GameObject* ExecuteHierarchy(GameObject* object, Fn&& fn) {
    Ref<GameObject> target = GetEventHandler<T>(object);
    if (target) Execute<T>(target.Get(), fn);
    return target.Get(); // null when a handler destroyed it
}

} // namespace engine::ui
