#pragma once
// The object operations game code uses: destroy, survive scene loads, search, copy.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

#include <vector>

namespace engine {

/// Destroys an object or component at the end of the frame (or after `delaySeconds` of game time).
inline void Destroy(Object* object, float delaySeconds = 0) {
    World::Instance().Destroy(object, delaySeconds);
}
/// Destroys an object (with its subtree) or a component now.
inline void DestroyImmediate(Object* object) {
    World::Instance().DestroyImmediate(object);
}
/// Keeps the object's whole tree across scene loads.
inline void DontDestroyOnLoad(GameObject* object) {
    World::Instance().DontDestroyOnLoad(object);
}
inline void DontDestroyOnLoad(Component* component) {
    if (component) World::Instance().DontDestroyOnLoad(component->gameObject());
}

/// First component of type T in the loaded scenes (active objects only unless asked).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    World::Instance().ForEachObject([&](GameObject* go) {
        if (found || (!includeInactive && !go->activeInHierarchy())) return;
        found = go->GetComponent<T>();
    });
    return found;
}

/// Every component of type T in the loaded scenes.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    World::Instance().ForEachObject([&](GameObject* go) {
        if (!includeInactive && !go->activeInHierarchy()) return;
        for (T* t : go->GetComponents<T>()) out.push_back(t);
    });
    return out;
}

/// Deep copy of an object tree; every Ref inside the tree is redirected to its copy. Without a
/// parent the copy is a root at the original's world position; with one, the local values are
/// kept unless worldPositionStays.
inline GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                               bool worldPositionStays = false) {
    return World::Instance().Instantiate(original, parent, worldPositionStays);
}

/// Copies the object of a component and answers the copy's component of the same type.
template <class T>
T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false) {
    if (!original) return nullptr;
    GameObject* copy = Instantiate(original->gameObject(), parent, worldPositionStays);
    return copy ? copy->template GetComponent<T>() : nullptr;
}

} // namespace engine
