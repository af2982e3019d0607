/*
 * Turns a track's keys and a clip time into one value and writes it to the target object. Apply
 * picks the key list by `property`, reads it with Blend where values interpolate or with StepIndex
 * where they hold, then passes the result to the transform, the active flag, the renderer or the
 * colour targets. The SampleLinear overloads go through the same Blend, so sampling gives the
 * value Apply would write.
 */
#include "engine/anim/AnimationTrack.h"

#include "engine/anim/IColorTarget.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"

#include <algorithm>

namespace engine::anim {
namespace {
// Needs sorted, non-empty keys. Keys (1 s, 10) and (3 s, 20) read at 1.5 s give the fraction 0.5 /
// 2 = 0.25, so 12.5.
template <class V>
V Blend(const std::vector<Keyframe<V>>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two returns above leave a time strictly between the first and last key, so `next` is
    // neither begin() nor end() and `next - 1` is valid.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe<V>& k) { return t < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    if (span <= 0) return next->value;
    return Lerp(prev->value, next->value, (time - prev->time) / span);
}

// Each colour is read, changed by `fn` and written back, which lets ALPHA replace one channel and
// keep the red, green and blue the target already had.
template <class Fn>
void ForEachColorTarget(GameObject& target, Fn fn) {
    if (auto* renderer = target.GetComponent<gfx::SpriteRenderer>()) {
        Color c = renderer->color;
        fn(c);
        renderer->color = c;
    }
    for (IColorTarget* t : target.GetComponents<IColorTarget>()) {
        Color c = t->GetColor();
        fn(c);
        t->SetColor(c);
    }
}
} // namespace

Vec3 SampleLinear(const std::vector<Keyframe<Vec3>>& keys, float time) {
    return Blend(keys, time);
}
float SampleLinear(const std::vector<Keyframe<float>>& keys, float time) {
    return Blend(keys, time);
}
Color SampleLinear(const std::vector<Keyframe<Color>>& keys, float time) {
    return Blend(keys, time);
}

bool AnimationTrack::empty() const {
    switch (property) {
    case AnimatedProperty::LOCAL_POSITION:
    case AnimatedProperty::LOCAL_SCALE:
        return vectorKeys.empty();
    case AnimatedProperty::LOCAL_ROTATION:
    case AnimatedProperty::ALPHA:
        return floatKeys.empty();
    case AnimatedProperty::ACTIVE:
        return boolKeys.empty();
    case AnimatedProperty::SPRITE:
        return spriteKeys.empty();
    case AnimatedProperty::COLOR:
        return colorKeys.empty();
    }
    return true;
}

void AnimationTrack::Apply(GameObject& target, float time) const {
    // Blend and StepIndex's callers read a first key without checking, so an empty list has to
    // stop here.
    if (empty()) return;
    Transform* t = target.transform();
    switch (property) {
    case AnimatedProperty::LOCAL_POSITION:
        t->SetLocalPosition(Blend(vectorKeys, time));
        break;
    case AnimatedProperty::LOCAL_SCALE:
        t->SetLocalScale(Blend(vectorKeys, time));
        break;
    case AnimatedProperty::LOCAL_ROTATION:
        t->SetLocalRotation(Blend(floatKeys, time));
        break;
    case AnimatedProperty::ACTIVE: {
        // Only a change is written: SetActive runs OnEnable/OnDisable down the subtree.
        const bool active = boolKeys[StepIndex(boolKeys, time)].value;
        if (target.activeSelf() != active) target.SetActive(active);
        break;
    }
    case AnimatedProperty::SPRITE:
        if (auto* renderer = target.GetComponent<gfx::SpriteRenderer>())
            renderer->sprite = spriteKeys[StepIndex(spriteKeys, time)].value;
        break;
    case AnimatedProperty::COLOR: {
        const Color value = Blend(colorKeys, time);
        ForEachColorTarget(target, [&](Color& c) { c = value; });
        break;
    }
    case AnimatedProperty::ALPHA: {
        const float alpha = Blend(floatKeys, time);
        ForEachColorTarget(target, [&](Color& c) { c.a = alpha; });
        break;
    }
    }
}

} // namespace engine::anim
