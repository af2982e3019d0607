/*
 * Builds a clip's keyframe tracks and timed events, and can write the pose at one time onto an
 * object tree. The key-adding methods go through TrackFor, which checks the time and finds or
 * makes the track, and then insert into the key list that fits the value type. Order is kept at
 * insertion, so keys and events may be added in any sequence. The length limits events when they
 * are added and the time when a pose is sampled, but not the times of keys.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::anim {
namespace {
template <class V>
void InsertSorted(std::vector<Keyframe<V>>& keys, float time, V value) {
    // upper_bound lands behind keys of equal time, so a new key at 1 among 0, 1, 2 goes between 1
    // and 2. The existing key is not replaced.
    auto at = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe<V>& k) { return t < k.time; });
    keys.insert(at, Keyframe<V>{time, std::move(value)});
}
} // namespace

AnimationClip::AnimationClip(std::string clipName, float lengthSeconds, bool looping)
    : name(std::move(clipName)), loop(looping) {
    // The name is already set here, so a warning from SetLength can show it.
    SetLength(lengthSeconds);
}

// Keeps length_ finite and not negative, which the clamp in SampleAnimation relies on: its upper
// bound must not fall below 0.
void AnimationClip::SetLength(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        ENGINE_LOG_WARN("AnimationClip '{}': length {} is not a duration, 0 is used", name, seconds);
        seconds = 0;
    }
    length_ = seconds;
}

// The returned pointer leads into tracks_ and may dangle once another track is added, so callers
// use it at once and do not keep it. Null means the time was refused.
AnimationTrack* AnimationClip::TrackFor(std::string_view path, AnimatedProperty property, float time) {
    // Checked before the search, so a refused key leaves no empty track behind.
    if (!std::isfinite(time) || time < 0) {
        ENGINE_LOG_WARN("AnimationClip '{}': key at time {} on '{}' refused", name, time, path);
        return nullptr;
    }
    for (AnimationTrack& t : tracks_)
        if (t.property == property && t.path == path) return &t;
    AnimationTrack& t = tracks_.emplace_back();
    t.path = std::string(path);
    t.property = property;
    return &t;
}

bool AnimationClip::AddPositionKey(std::string_view path, float time, Vec3 value) {
    AnimationTrack* t = TrackFor(path, AnimatedProperty::LOCAL_POSITION, time);
    if (t) InsertSorted(t->vectorKeys, time, value);
    return t != nullptr;
}

bool AnimationClip::AddScaleKey(std::string_view path, float time, Vec3 value) {
    AnimationTrack* t = TrackFor(path, AnimatedProperty::LOCAL_SCALE, time);
    if (t) InsertSorted(t->vectorKeys, time, value);
    return t != nullptr;
}

bool AnimationClip::AddRotationKey(std::string_view path, float time, float degrees) {
    AnimationTrack* t = TrackFor(path, AnimatedProperty::LOCAL_ROTATION, time);
    // Rotation and alpha both use floatKeys, as position and scale both use vectorKeys; they do
    // not mix, because a track belongs to a single property.
    if (t) InsertSorted(t->floatKeys, time, degrees);
    return t != nullptr;
}

bool AnimationClip::AddActiveKey(std::string_view path, float time, bool active) {
    AnimationTrack* t = TrackFor(path, AnimatedProperty::ACTIVE, time);
    if (t) InsertSorted(t->boolKeys, time, active);
    return t != nullptr;
}

bool AnimationClip::AddSpriteKey(std::string_view path, float time, gfx::Sprite sprite) {
    AnimationTrack* t = TrackFor(path, AnimatedProperty::SPRITE, time);
    if (t) InsertSorted(t->spriteKeys, time, std::move(sprite));
    return t != nullptr;
}

bool AnimationClip::AddColorKey(std::string_view path, float time, Color color) {
    AnimationTrack* t = TrackFor(path, AnimatedProperty::COLOR, time);
    if (t) InsertSorted(t->colorKeys, time, color);
    return t != nullptr;
}

bool AnimationClip::AddAlphaKey(std::string_view path, float time, float alpha) {
    AnimationTrack* t = TrackFor(path, AnimatedProperty::ALPHA, time);
    if (t) InsertSorted(t->floatKeys, time, alpha);
    return t != nullptr;
}

// The time is checked against the length at the moment of the call, so set the length first: a
// default-constructed clip has length 0 and accepts events at time 0 only.
bool AnimationClip::AddEvent(float time, std::string functionName, AnimationEventArg arg) {
    if (!std::isfinite(time) || time < 0 || time > length_) {
        ENGINE_LOG_WARN("AnimationClip '{}': event '{}' at {} lies outside 0..{} and is refused", name,
                        functionName, time, length_);
        return false;
    }
    auto at = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, AnimationEvent{time, std::move(functionName), std::move(arg)});
    return true;
}

GameObject* AnimationClip::ResolvePath(GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    if (path.empty()) return root;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void AnimationClip::SampleAnimation(GameObject* root, float time) const {
    if (!root) return;
    // Any non-finite time, positive infinity included, samples the start of the clip rather than
    // its end.
    const float at = std::clamp(std::isfinite(time) ? time : 0.0f, 0.0f, length_);
    // Paths are resolved anew on every call, so changes in the hierarchy are picked up. Events are
    // not fired here.
    for (const AnimationTrack& track : tracks_)
        if (GameObject* target = ResolvePath(root, track.path)) track.Apply(*target, at);
}

} // namespace engine::anim
