/*
 * Writes the fluent settings straight into the core. Setters pass one of two gates: Live lets a
 * change through until the core has ended, and Unstarted also refuses once it has started or
 * joined a sequence, because delay and loops shape the span its playhead is measured against. A
 * refused call leaves the core as it was and still returns the handle, so a chain carries on.
 */
#include "engine/tween/TweenControls.h"

#include "engine/debug/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine::tween {

template <class Self>
TweenCore* TweenControls<Self>::Live() const {
    return core_ && !core_->ended() ? core_.get() : nullptr;
}

template <class Self>
TweenCore* TweenControls<Self>::Unstarted(const char* what) const {
    TweenCore* core = Live();
    if (core && (core->started() || core->nested())) {
        ENGINE_LOG_WARN("tween: {} ignored, the tween has {}", what,
                        core->nested() ? "joined a sequence" : "already started");
        return nullptr;
    }
    return core;
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    if (auto* core = Unstarted("SetDelay")) core->settings.delay = std::max(0.0f, seconds);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int count, LoopType type) {
    if (auto* core = Unstarted("SetLoops")) {
        // Any negative count becomes -1 and 0 becomes 1, so -5 loops forever and 0 plays once.
        core->settings.loops = count < 0 ? -1 : std::max(1, count);
        core->settings.loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetId(std::string id) {
    if (auto* core = Live()) core->settings.id = std::move(id);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(Object* target) {
    if (auto* core = Live()) {
        core->settings.target = Ref<Object>(target);
        // A destroyed target also reads as empty, so TargetsAlive needs this flag to tell it from
        // no target.
        core->settings.hasTarget = target != nullptr;
        TweenManager::Instance().IndexTarget(core->shared_from_this());
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetIgnoreTimeScale(bool ignore) {
    if (auto* core = Live()) core->settings.ignoreTimeScale = ignore;
    return self();
}

// Accepted on a started tween too, but the core fires onStart only as it starts, so it then never
// runs.
template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> callback) {
    if (auto* core = Live()) core->settings.onStart = std::move(callback);
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> callback) {
    if (auto* core = Live()) core->settings.onUpdate = std::move(callback);
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
    if (auto* core = Live()) core->settings.onComplete = std::move(callback);
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnKill(std::function<void()> callback) {
    if (auto* core = Live()) core->settings.onKill = std::move(callback);
    return self();
}

template <class Self>
Self& TweenControls<Self>::Pause() {
    // Only a flag: the core's own timeline code never reads it, so Kill(true) still plays a paused
    // tween to its end.
    if (auto* core = Live()) core->settings.paused = true;
    return self();
}

template <class Self>
Self& TweenControls<Self>::Play() {
    if (auto* core = Live()) core->settings.paused = false;
    return self();
}

// The member bodies are defined here, so a handle type not listed would fail to link.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

} // namespace engine::tween
