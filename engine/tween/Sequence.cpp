/*
 * Builds timelines through a handle: each call finds the sequence core behind the handle, works
 * out a start time and passes the item on. A call that finds no sequence core does nothing, and
 * chaining continues either way.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPool.h"

#include <algorithm>

namespace engine::tween {
namespace {
SequenceCore* AsSequence(TweenCore* core) {
    return dynamic_cast<SequenceCore*>(core);
}
} // namespace

Sequence Sequence::Create() {
    auto core = MakeTweenCore<SequenceCore>();
    TweenManager::Instance().Add(core);
    return Sequence(std::move(core));
}

Sequence& Sequence::Append(const TweenHandle& item) {
    if (auto* s = AsSequence(Live())) s->Add(item.core(), s->LoopDuration());
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& item) {
    // Intervals and callbacks leave lastStart alone: after a tween at 0 and an interval of 0.5, a
    // joined tween still starts at 0. An inserted tween does move it.
    if (auto* s = AsSequence(Live())) s->Add(item.core(), s->lastStart());
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenHandle& item) {
    if (auto* s = AsSequence(Live())) s->Add(item.core(), time);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A negative wait counts as 0, so it cannot pull later items earlier.
    if (auto* s = AsSequence(Live())) s->Extend(s->LoopDuration() + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = AsSequence(Live())) s->AddCallback(std::move(callback), s->LoopDuration());
    return *this;
}

float Sequence::Duration() const {
    return core_ ? static_cast<float>(core_->LoopDuration()) : 0.0f;
}

} // namespace engine::tween
