#include "engine/tween/TransformTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ValueTweens.h"

namespace engine::tween {
namespace {
// The accessors hold the object's handle, never the transform pointer: a tween may outlive it. A
// handle is plain data that std::function keeps in place, so making a tween allocates nothing; its
// generation still tells a destroyed object from the one reusing its slot.
template <class T, class Get, class Set>
Tween Make(Transform* transform, T end, float duration, Get get, Set set) {
    GameObject* owner = transform ? transform->gameObject() : nullptr;
    const ObjectHandle handle = owner ? owner->Handle() : ObjectHandle{};
    auto live = [](ObjectHandle h) { return static_cast<GameObject*>(ObjectRegistry::Get(h)); };
    Tween tween = To(std::function<T()>([handle, get, live]() -> T {
                         GameObject* go = live(handle);
                         return go ? get(*go->transform()) : T{};
                     }),
                     std::function<void(T)>([handle, set, live](T value) {
                         if (GameObject* go = live(handle)) set(*go->transform(), value);
                     }),
                     end, duration);
    if (owner) {
        tween.core()->Bind(owner);
        tween.SetTarget(owner);
    }
    return tween;
}
} // namespace

Tween Move(Transform* transform, Vec3 end, float duration) {
    return Make(
        transform, end, duration, [](Transform& t) { return t.position(); },
        [](Transform& t, Vec3 v) { t.SetPosition(v); });
}

Tween MoveLocal(Transform* transform, Vec3 end, float duration) {
    return Make(
        transform, end, duration, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, Vec3 v) { t.SetLocalPosition(v); });
}

Tween Scale(Transform* transform, Vec3 end, float duration) {
    return Make(
        transform, end, duration, [](Transform& t) { return t.localScale(); },
        [](Transform& t, Vec3 v) { t.SetLocalScale(v); });
}

Tween Scale(Transform* transform, float end, float duration) {
    return Scale(transform, Vec3(end, end, end), duration);
}

Tween Rotate(Transform* transform, float degrees, float duration) {
    return Make(
        transform, degrees, duration, [](Transform& t) { return t.rotation(); },
        [](Transform& t, float v) { t.SetRotation(v); });
}

Tween RotateLocal(Transform* transform, float degrees, float duration) {
    return Make(
        transform, degrees, duration, [](Transform& t) { return t.localRotation(); },
        [](Transform& t, float v) { t.SetLocalRotation(v); });
}

} // namespace engine::tween
