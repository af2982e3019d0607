#pragma once
// Sequence: the handle of a timeline of tweens, sequences and callbacks. Build it before it
// starts (in the frame it was made); a tween added to it stops playing on its own and follows
// the sequence. Configure a tween (delay, loops) before adding it: its place is fixed then.
//
//   auto s = Sequence::Create();
//   s.Append(MoveLocal(t, a, 0.2f)).Join(Fade(...)).AppendInterval(0.5f).AppendCallback(done);

#include "engine/tween/TweenControls.h"

#include <functional>

namespace engine::tween {

/// Handle of a sequence.
class Sequence : public TweenControls<Sequence> {
public:
    using TweenControls<Sequence>::TweenControls;

    /// A new, empty sequence; it plays from the next update.
    static Sequence Create();

    /// Adds a tween or sequence after everything placed so far.
    Sequence& Append(const TweenHandle& item);
    /// Adds a tween or sequence starting with the item added last.
    Sequence& Join(const TweenHandle& item);
    /// Adds a tween or sequence at `time` seconds from the start of the sequence.
    Sequence& Insert(float time, const TweenHandle& item);
    /// Adds `seconds` of waiting after everything placed so far.
    Sequence& AppendInterval(float seconds);
    /// Adds a callback after everything placed so far.
    Sequence& AppendCallback(std::function<void()> callback);
    /// Seconds of one loop.
    float Duration() const;
};

} // namespace engine::tween
