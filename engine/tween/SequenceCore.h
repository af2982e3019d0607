#pragma once
// SequenceCore: a timeline of tweens, nested sequences and callbacks placed at fixed times.
// One loop of a sequence lasts until its last item ends. Items play in the order of their start
// times (items that start together keep the order they were added in), so that when two touch
// the same value the later one wins.

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPool.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::tween {

/// The core of a Sequence handle.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() = default;

    double LoopDuration() const override { return duration_; }
    void Release() override;
    void ForEachChild(const std::function<void(const std::shared_ptr<TweenCore>&)>& visit) const override;

    /// Places `child` at `start` seconds; false (and logged) when it cannot join: it has started
    /// or ended, belongs to a sequence already, would contain this one, or this one has started.
    bool Add(const std::shared_ptr<TweenCore>& child, double start);
    /// Places a callback at `time` seconds; false when this sequence has started.
    bool AddCallback(std::function<void()> callback, double time);
    /// Makes one loop last at least until `time`.
    void Extend(double time);
    /// Start time of the item added last (where Join places the next one).
    double lastStart() const { return lastStart_; }

protected:
    void Render(int loop, double from, double to, bool passStart, bool silent) override;
    void Rewind() override;
    void OnTerminate(bool fireCallbacks) override;

private:
    struct Item {
        double start = 0;
        std::shared_ptr<TweenCore> child; ///< a tween or a sequence, or null for a callback
        std::function<void()> callback;
    };
    bool CanChange(const char* what) const;
    void Place(Item item);
    void Drive(Item& item, double shown, bool silent);

    // Sorted by start, stable; in tween blocks, so that a sequence of a dozen tweens made and
    // ended every few frames reuses its list's memory.
    std::vector<Item, TweenAllocator<Item>> items_;
    double duration_ = 0;
    double lastStart_ = 0;
    double lastShown_ = 0;
};

} // namespace engine::tween
