#pragma once
// AnimationClip: keyframed tracks on the objects below an animator, and timed events. A clip is
// plain data, shared by every state and controller that plays it; it holds no playback state.

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimationTrack.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::anim {

/// Tracks and events over a length of time.
class AnimationClip {
public:
    AnimationClip() = default;
    /// A clip of `lengthSeconds` (negative becomes 0), looping or not.
    AnimationClip(std::string clipName, float lengthSeconds, bool looping = false);

    std::string name;  ///< how game code and data files refer to the clip
    bool loop = false; ///< the default loop flag of the states that play it

    /// Length in seconds (0 for a single pose).
    float length() const { return length_; }
    /// Sets the length; negative or non-finite values become 0 (logged).
    void SetLength(float seconds);

    /// Adds a key to the track of (path, property), made on first use. A negative or non-finite
    /// time is refused (logged, false).
    bool AddPositionKey(std::string_view path, float time, Vec3 value);
    bool AddScaleKey(std::string_view path, float time, Vec3 value);
    bool AddRotationKey(std::string_view path, float time, float degrees);
    bool AddActiveKey(std::string_view path, float time, bool active);
    bool AddSpriteKey(std::string_view path, float time, gfx::Sprite sprite);
    bool AddColorKey(std::string_view path, float time, Color color);
    bool AddAlphaKey(std::string_view path, float time, float alpha);
    /// Adds an event, kept in time order. A time outside 0..length is refused (logged).
    bool AddEvent(float time, std::string functionName, AnimationEventArg arg = {});

    /// The tracks, one per (path, property), in the order they were first keyed.
    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    /// The events in time order (equal times in the order they were added).
    const std::vector<AnimationEvent>& events() const { return events_; }

    /// Writes the clip's pose at `time` (clamped to 0..length) to `root` and its descendants at
    /// once, outside any animator. Tracks whose path is not found are skipped.
    void SampleAnimation(GameObject* root, float time) const;

    /// The object a track path names below `root` ("" = root itself), or null.
    static GameObject* ResolvePath(GameObject* root, std::string_view path);

private:
    AnimationTrack* TrackFor(std::string_view path, AnimatedProperty property, float time);

    float length_ = 0;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

} // namespace engine::anim
