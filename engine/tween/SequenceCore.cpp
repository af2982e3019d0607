/*
 * Runs a timeline of child tweens and callbacks kept sorted by start time. Adding an item places
 * it and stretches the duration, which is allowed only before the sequence starts. Render then
 * moves the playhead, seeking each child to its local time and firing the callbacks passed on the
 * way. Termination and release are handed down to the children.
 */
#include "engine/tween/SequenceCore.h"

#include "engine/debug/Log.h"

#include <algorithm>

namespace engine::tween {

bool SequenceCore::CanChange(const char* what) const {
    if (ended() || started()) {
        ENGINE_LOG_WARN("tween: {} ignored, the sequence has already {}", what,
                        ended() ? "ended" : "started");
        return false;
    }
    return true;
}

void SequenceCore::Place(Item item) {
    // upper_bound puts an item after those with an equal start, so ties run in the order they were
    // added. Render relies on the sorting to stop at the first item not yet reached.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](double start, const Item& i) { return start < i.start; });
    items_.insert(at, std::move(item));
}

bool SequenceCore::Add(const std::shared_ptr<TweenCore>& child, double start) {
    if (!CanChange("adding a tween")) return false;
    if (!child || child->ended() || child->started() || child->nested()) {
        ENGINE_LOG_WARN("tween: a tween that is {} cannot join a sequence", !child           ? "empty"
                                                                            : child->ended() ? "ended"
                                                                            : child->nested()
                                                                                ? "in a sequence already"
                                                                                : "playing");
        return false;
    }
    // Walks from this sequence up through its parents, so adding an outer sequence to one nested
    // inside it is refused as well as adding a sequence to itself.
    for (std::shared_ptr<TweenCore> up = shared_from_this(); up; up = up->parent()) {
        if (up == child) {
            ENGINE_LOG_WARN("tween: a sequence cannot contain itself");
            return false;
        }
    }
    // This must come before the Span call below, which needs a finite loop count to give the
    // sequence a finite length.
    if (child->settings.loops < 0) {
        ENGINE_LOG_WARN("tween: a tween looping forever plays once inside a sequence");
        child->settings.loops = 1;
    }
    start = std::max(0.0, start);
    child->SetParent(shared_from_this());
    Place({start, child, nullptr});
    lastStart_ = start;
    // A child at 0.2 with a span of 0.5 stretches the duration to 0.7; a later one ending at 0.3
    // leaves it there.
    Extend(start + child->Span());
    return true;
}

bool SequenceCore::AddCallback(std::function<void()> callback, double time) {
    if (!CanChange("adding a callback")) return false;
    // lastStart_ is not touched here, so a Join after a callback still lines up with the last
    // tween.
    time = std::max(0.0, time);
    Place({time, nullptr, std::move(callback)});
    Extend(time);
    return true;
}

void SequenceCore::Extend(double time) {
    if (!CanChange("extending")) return;
    duration_ = std::max(duration_, time);
}

void SequenceCore::Drive(Item& item, double shown, bool silent) {
    if (!item.child || item.child->ended()) return;
    // A child whose target is gone is dropped alone and without callbacks; the rest of the
    // timeline plays on.
    if (!item.child->TargetsAlive()) {
        item.child->KillSilently();
        return;
    }
    // With the playhead at 0.7, a child starting at 0.5 is sought to 0.2. Backward passes can give
    // negative values, meaning a moment before the child starts.
    item.child->Seek(shown - item.start, silent);
}

void SequenceCore::Render(int loop, double from, double to, bool passStart, bool silent) {
    const double shownFrom = Shown(loop, from);
    const double shown = Shown(loop, to);
    // Items starting within a hair of the playhead have started (see TIME_EPSILON).
    const double reachedFrom = shownFrom + TIME_EPSILON;
    const double reached = shown + TIME_EPSILON;
    // Direction is judged from the position shown last, not from the loop's direction.
    const bool ascending = shown >= lastShown_;
    lastShown_ = shown;
    // Callbacks belong to forward play; a backward loop only sets its children.
    const bool callbacks = !silent && !Backward(loop);
    if (ascending) {
        for (auto& item : items_) {
            if (item.start > reached) break;
            if (item.child) {
                // Children are still moved in a backward loop, but silently.
                Drive(item, shown, silent || Backward(loop));
            } else if (callbacks && (item.start > reachedFrom || (passStart && item.start >= shownFrom))) {
                Notify(item.callback);
            }
            // A child or callback may end this sequence, so the loop leaves before touching
            // another item.
            if (ended()) return;
        }
    } else {
        // Going back visits every item from last to first, so where several children drive the
        // same value, the earliest one writes last and its value stands.
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            Drive(*it, shown, true);
            if (ended()) return;
        }
    }
    if (!silent) Notify(settings.onUpdate);
}

void SequenceCore::Rewind() {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) Drive(*it, 0, true);
    // Without this reset, the next forward render would show a smaller position than the last one
    // and take the descending branch, which fires no timeline callbacks.
    lastShown_ = 0;
}

void SequenceCore::OnTerminate(bool fireCallbacks) {
    for (auto& item : items_) {
        if (!item.child) continue;
        if (fireCallbacks)
            item.child->Kill(false);
        else
            item.child->KillSilently();
    }
}

// Children are released before items_ is cleared, as clearing drops this sequence's references to
// them.
void SequenceCore::Release() {
    TweenCore::Release();
    for (auto& item : items_)
        if (item.child) item.child->Release();
    items_.clear();
}

void SequenceCore::ForEachChild(const std::function<void(const std::shared_ptr<TweenCore>&)>& visit) const {
    // Visits direct children only, in start order; callback items have no child and are skipped.
    for (const auto& item : items_)
        if (item.child) visit(item.child);
}

} // namespace engine::tween
