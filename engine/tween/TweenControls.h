#pragma once
// TweenControls: the fluent settings that tweens and sequences share. Each setter returns the
// handle itself, so calls chain: Move(t, p, 0.3f).SetDelay(0.1f).OnComplete(done).

#include "engine/tween/TweenHandle.h"

#include <functional>
#include <string>

namespace engine::tween {

/// Shared fluent settings; `Self` is Tween or Sequence.
template <class Self>
class TweenControls : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    /// Seconds to wait before the first loop (only before it starts; never negative).
    Self& SetDelay(float seconds);
    /// Number of loops (-1 = until killed, 0 counts as 1) and how they follow each other.
    /// Only before the tween starts.
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Names the tween for Kill(id).
    Self& SetId(std::string id);
    /// Ties the tween to an object: KillAll(object) finds it, and once the object is destroyed
    /// the tween ends without running any callback. Null clears the target.
    Self& SetTarget(Object* target);
    /// Advances by unscaled time (it keeps playing while the time scale is 0). Top level only.
    Self& SetIgnoreTimeScale(bool ignore = true);
    /// Runs once, when the delay has passed.
    Self& OnStart(std::function<void()> callback);
    /// Runs after each change of value.
    Self& OnUpdate(std::function<void()> callback);
    /// Runs when the last loop ends (or on Kill(true)).
    Self& OnComplete(std::function<void()> callback);
    /// Runs once, when the tween leaves play: completed or killed.
    Self& OnKill(std::function<void()> callback);
    /// Holds the tween where it is (top level only; inside a sequence the sequence decides).
    Self& Pause();
    /// Resumes a paused tween.
    Self& Play();

protected:
    /// The core while the tween can still be changed, else null.
    TweenCore* Live() const;
    /// Like Live, but also null (and logged) once the tween has started or joined a sequence.
    TweenCore* Unstarted(const char* what) const;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween;
class Sequence;
extern template class TweenControls<Tween>;
extern template class TweenControls<Sequence>;

} // namespace engine::tween
