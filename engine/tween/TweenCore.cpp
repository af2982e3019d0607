/*
 * Moves one playhead through a delay and a row of loops, turning each move into Render calls and
 * callbacks. Advance and Seek snap the wanted time and pass it on to SeekForward or SeekBackward;
 * Locate splits it into a loop number and a time within that loop, and Show renders it if the
 * targets still live. Forward moves start the core once the delay has passed and finish it at the
 * span. A callback may kill the core, so `ended_` is checked after each step that can run one.
 */
#include "engine/tween/TweenCore.h"

#include "engine/debug/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::tween {
namespace {
constexpr double END_EPSILON = TweenCore::TIME_EPSILON;
// Loops shorter than a frame wrap several times per frame; past this many in one step the
// playhead jumps to the last one.
constexpr int MAX_PASSES_PER_STEP = 1000;
} // namespace

double TweenCore::Span() const {
    if (settings.loops < 0) return std::numeric_limits<double>::infinity();
    return std::max(0.0, settings.delay) + LoopDuration() * std::max(1, settings.loops);
}

void TweenCore::Advance(double dt) {
    if (ended_) return;
    SeekForward(Snap(position_ + std::max(0.0, dt)), false);
}

void TweenCore::Seek(double position, bool silent) {
    if (ended_) return;
    position = Snap(position);
    if (position < position_)
        SeekBackward(position);
    else
        SeekForward(position, silent);
}

double TweenCore::Snap(double position) const {
    const double span = Span();
    // With a span of 1, 0.999995 becomes exactly 1, which the `position >= Span()` test in
    // SeekForward needs. An infinite span never matches.
    if (position > span - END_EPSILON) return span;
    return std::max(0.0, position);
}

void TweenCore::SeekForward(double position, bool silent) {
    // An unstarted core goes on even at an unchanged position, so that one with no delay can start
    // at 0.
    if (started_ && position == position_) return;
    position_ = position;
    const double delay = std::max(0.0, settings.delay);
    if (position < delay - END_EPSILON) return;
    const double duration = LoopDuration();
    if (!started_) {
        // Its span would stay infinite, so it would never finish.
        if (duration <= 0 && settings.loops < 0) {
            ENGINE_LOG_WARN("tween: an instant tween cannot loop forever; it plays once");
            settings.loops = 1;
        }
        started_ = true;
        loop_ = 0;
        local_ = 0;
        passStart_ = true;
        if (!Alive()) return;
        Begin();
        if (!silent) Notify(settings.onStart);
        if (ended_) return;
    }
    int loop = 0;
    double local = 0;
    Locate(std::max(0.0, position - delay), loop, local);
    int passes = 0;
    // Each finished loop is first shown to its end. With 1 s loops, a step from 0.9 to 1.2 shows
    // loop 0 from 0.9 to 1, then loop 1 from 0 to 0.2.
    while (loop_ < loop) {
        Show(loop_, local_, duration, passStart_, silent);
        passStart_ = false;
        if (ended_) return;
        ++loop_;
        local_ = 0;
        passStart_ = true;
        if (++passes > MAX_PASSES_PER_STEP) loop_ = loop;
        if (settings.loopType == LoopType::Restart) Rewind();
    }
    const double from = local_;
    local_ = local;
    // passStart_ forces one Show for a loop of zero length, where `local` equals `from`.
    if (local != from || passStart_) Show(loop_, from, local, passStart_, silent);
    passStart_ = false;
    if (ended_) return;
    if (!complete_ && settings.loops >= 0 && position >= Span()) Finish(silent);
}

void TweenCore::SeekBackward(double position) {
    position_ = position;
    complete_ = false;
    if (!started_) return;
    const double delay = std::max(0.0, settings.delay);
    int loop = 0;
    double local = 0;
    if (position > delay) Locate(position - delay, loop, local);
    loop_ = loop;
    local_ = local;
    // Landing on the start of a loop plays that loop afresh (its start callbacks run again).
    passStart_ = local == 0;
    Show(loop, local, local, false, true);
}

void TweenCore::Locate(double loopTime, int& loop, double& local) const {
    const double duration = LoopDuration();
    if (duration <= 0) {
        loop = settings.loops < 0 ? loop_ : std::max(1, settings.loops) - 1;
        local = 0;
        return;
    }
    const double passes = std::floor(loopTime / duration);
    // Capped before the cast, as converting a double beyond int's range is undefined.
    loop = static_cast<int>(std::min(passes, static_cast<double>(std::numeric_limits<int>::max() / 2)));
    local = loopTime - loop * duration;
    // A playhead exactly on a loop boundary shows the end of the loop before it.
    if (duration - local < END_EPSILON) {
        local = duration;
    } else if (local < END_EPSILON && loop > 0) {
        // With 0.5 s loops, time 1.0 first gives loop 2 at 0 and becomes loop 1 at 0.5, so the end
        // value is shown before the next loop begins.
        --loop;
        local = duration;
    }
    if (settings.loops >= 0 && loop >= std::max(1, settings.loops)) {
        loop = std::max(1, settings.loops) - 1;
        local = duration;
    }
}

void TweenCore::Finish(bool silent) {
    complete_ = true;
    if (!silent) Notify(settings.onComplete);
    if (ended_) return;
    // A nested core stays alive after its last loop, since its sequence may rewind and play it
    // again.
    if (!nested()) Terminate(!silent);
}

void TweenCore::Kill(bool complete) {
    if (ended_) return;
    if (!TargetsAlive()) {
        Terminate(false);
        return;
    }
    if (complete && !complete_) {
        // Makes the span finite: killed in loop 2, counted from 0, the core gets 3 loops and ends
        // with that one.
        if (settings.loops < 0) settings.loops = loop_ + 1;
        SeekForward(Span(), false);
        if (ended_) return;
    }
    Terminate(true);
}

void TweenCore::Terminate(bool fireCallbacks) {
    if (ended_) return;
    // Set before the children end and onKill runs, so a Kill from within them returns at once.
    ended_ = true;
    OnTerminate(fireCallbacks);
    if (fireCallbacks && TargetsAlive()) Fire(settings.onKill);
}

void TweenCore::Release() {
    settings.onStart = nullptr;
    settings.onUpdate = nullptr;
    settings.onComplete = nullptr;
    settings.onKill = nullptr;
}

void TweenCore::ForEachChild(const std::function<void(const std::shared_ptr<TweenCore>&)>&) const {}

void TweenCore::Bind(Object* object) {
    bound_ = Ref<Object>(object);
    hasBound_ = object != nullptr;
}

bool TweenCore::TargetsAlive() const {
    return (!settings.hasTarget || settings.target) && (!hasBound_ || bound_);
}

bool TweenCore::HasTarget(const Object* object) const {
    return object && settings.hasTarget && settings.target.Handle() == object->Handle();
}

bool TweenCore::Backward(int loop) const {
    return settings.loopType == LoopType::Yoyo && loop % 2 == 1;
}

double TweenCore::Shown(int loop, double local) const {
    // On a backward loop of 2 s, 0.5 s in shows the value at 1.5 s.
    return Backward(loop) ? LoopDuration() - local : local;
}

bool TweenCore::Alive() {
    if (TargetsAlive()) return true;
    Terminate(false);
    return false;
}

void TweenCore::Show(int loop, double from, double to, bool passStart, bool silent) {
    // A callback earlier in this frame may have destroyed the target at once.
    if (Alive()) Render(loop, from, to, passStart, silent);
}

void TweenCore::Notify(const std::function<void()>& callback) {
    if (Alive()) Fire(callback);
}

void TweenCore::Fire(const std::function<void()>& callback) {
    if (!callback) return;
    auto copy = callback;
    copy();
}

} // namespace engine::tween
