/*
 * Builds position, scale and rotation shakes through one helper, Make, to which they pass their
 * settings and a pair of accessors. Make wraps the accessors so that they work from the object's
 * handle, creates the core, adds it to the manager and ties it to the game object. From then on
 * the ShakeTween calls the getter once at its start and the setter on each render.
 */
#include "engine/tween/Shakes.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPool.h"

#include <memory>

namespace engine::tween {
namespace {
// As the transform tweens: the accessors hold the object's plain handle, which std::function keeps
// in place, so that starting a shake allocates nothing.
template <class Get, class Set>
Tween Make(Transform* transform, const ShakeSettings& shake, Get get, Set set) {
    GameObject* owner = transform ? transform->gameObject() : nullptr;
    const ObjectHandle handle = owner ? owner->Handle() : ObjectHandle{};
    // Looked up on each call, since the object may be destroyed while the shake plays; a failed
    // lookup reads zero and writes nothing.
    auto live = [](ObjectHandle h) { return static_cast<GameObject*>(ObjectRegistry::Get(h)); };
    auto core = MakeTweenCore<ShakeTween>(std::function<Vec3()>([handle, get, live]() -> Vec3 {
                                              GameObject* go = live(handle);
                                              return go ? get(*go->transform()) : Vec3{};
                                          }),
                                          std::function<void(Vec3)>([handle, set, live](Vec3 value) {
                                              if (GameObject* go = live(handle)) set(*go->transform(), value);
                                          }),
                                          shake);
    TweenManager::Instance().Add(core);
    Tween tween(std::move(core));
    // Without an owner nothing is bound, so the shake still runs its time and its callbacks while
    // the setter changes nothing.
    if (owner) {
        // Bind is separate from the target: game code may replace the target through SetTarget,
        // and the object's destruction still ends the shake.
        tween.core()->Bind(owner);
        tween.SetTarget(owner);
    }
    return tween;
}

ShakeSettings Settings(float duration, float strength, int vibrato, float randomness, bool fadeOut,
                       bool alongAxis) {
    ShakeSettings s;
    s.duration = duration;
    s.strength = strength;
    s.vibrato = vibrato;
    s.randomness = randomness;
    s.fadeOut = fadeOut;
    s.alongAxis = alongAxis;
    return s;
}
} // namespace

Tween ShakePosition(Transform* transform, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    return Make(
        transform, Settings(duration, strength, vibrato, randomness, fadeOut, false),
        [](Transform& t) { return t.localPosition(); }, [](Transform& t, Vec3 v) { t.SetLocalPosition(v); });
}

// The offset is added, not multiplied: scale 2 with strength 0.5 keeps x between 1.5 and 2.5, and
// z stays as it was.
Tween ShakeScale(Transform* transform, float duration, float strength, int vibrato, float randomness,
                 bool fadeOut) {
    return Make(
        transform, Settings(duration, strength, vibrato, randomness, fadeOut, false),
        [](Transform& t) { return t.localScale(); }, [](Transform& t, Vec3 v) { t.SetLocalScale(v); });
}

Tween ShakeRotation(Transform* transform, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    // The angle rides in x of the shaken vector; the axis shake leaves y and z at 0.
    return Make(
        transform, Settings(duration, strength, vibrato, randomness, fadeOut, true),
        [](Transform& t) { return Vec3(t.localRotation(), 0, 0); },
        [](Transform& t, Vec3 v) { t.SetLocalRotation(v.x); });
}

} // namespace engine::tween
