#pragma once
// One animated property of one object of a clip: the keys, and how they are read at a time and
// written to the object. Numbers, vectors and colours blend linearly between keys; the active
// flag and the sprite step (a key holds until the next one).

#include "engine/core/Math.h"
#include "engine/gfx/Sprite.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::anim {

/// The properties a track can drive.
enum class AnimatedProperty {
    LOCAL_POSITION, ///< Transform local position (Vec3 keys)
    LOCAL_SCALE,    ///< Transform local scale (Vec3 keys)
    LOCAL_ROTATION, ///< Transform local rotation about z, degrees (float keys)
    ACTIVE,         ///< GameObject active flag (bool keys, step)
    SPRITE,         ///< SpriteRenderer sprite (Sprite keys, step)
    COLOR,          ///< colour of the SpriteRenderer and every IColorTarget (Color keys)
    ALPHA,          ///< alpha only of the same (float keys)
};

/// A value at a time of the clip (seconds).
template <class V>
struct Keyframe {
    float time = 0; ///< seconds into the clip
    V value{};      ///< the value there
};

/// The keys of one property of one object. Only the key list that matches `property` is used;
/// keys are kept in time order (equal times in the order they were added).
struct AnimationTrack {
    /// The target below the animator's object: "" is that object itself, "a/b" a descendant.
    std::string path;
    AnimatedProperty property = AnimatedProperty::LOCAL_POSITION;
    std::vector<Keyframe<Vec3>> vectorKeys;        ///< LOCAL_POSITION, LOCAL_SCALE
    std::vector<Keyframe<float>> floatKeys;        ///< LOCAL_ROTATION, ALPHA
    std::vector<Keyframe<bool>> boolKeys;          ///< ACTIVE
    std::vector<Keyframe<Color>> colorKeys;        ///< COLOR
    std::vector<Keyframe<gfx::Sprite>> spriteKeys; ///< SPRITE

    /// True when the track has no key for its property (it then writes nothing).
    bool empty() const;
    /// Writes the track's value at `time` (seconds into the clip) to `target`.
    void Apply(GameObject& target, float time) const;
};

/// Value of linearly blended keys at `time`: the first key's before it, the last key's after.
/// The keys must be sorted and not empty.
Vec3 SampleLinear(const std::vector<Keyframe<Vec3>>& keys, float time);
float SampleLinear(const std::vector<Keyframe<float>>& keys, float time);
Color SampleLinear(const std::vector<Keyframe<Color>>& keys, float time);
/// Index of the key in force at `time` for stepped keys: the last one at or before it, the first
/// before every key. The keys must be sorted and not empty.
template <class V>
std::size_t StepIndex(const std::vector<Keyframe<V>>& keys, float time) {
    std::size_t index = 0;
    for (std::size_t i = 1; i < keys.size() && keys[i].time <= time; ++i) index = i;
    return index;
}

} // namespace engine::anim
