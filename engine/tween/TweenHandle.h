#pragma once
// TweenHandle: what game code holds on to for a tween or a sequence. It shares the tween's core,
// so copies name the same tween, and it stays safe to use after the tween has ended: every call
// on an ended (or empty) handle does nothing.

#include "engine/tween/TweenCore.h"

#include <memory>

namespace engine::tween {

/// A shared reference to a tween or a sequence.
class TweenHandle {
public:
    TweenHandle() = default;
    /// Names `core` (the factories and Sequence::Create make them).
    explicit TweenHandle(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    /// Ends the tween; with `complete` its values first jump to the end and onComplete runs.
    /// onKill runs in both cases.
    void Kill(bool complete = false) const;
    /// True until the tween has completed or been killed.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    /// True when the handle names a tween at all.
    explicit operator bool() const { return core_ != nullptr; }
    /// The shared core (sequences take it in).
    const std::shared_ptr<TweenCore>& core() const { return core_; }

protected:
    std::shared_ptr<TweenCore> core_;
};

} // namespace engine::tween
