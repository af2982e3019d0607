#include "engine/tween/TweenHandle.h"

namespace engine::tween {

void TweenHandle::Kill(bool complete) const {
    if (core_) core_->Kill(complete);
}

bool TweenHandle::IsActive() const {
    return core_ && !core_->ended();
}

bool TweenHandle::IsPlaying() const {
    return IsActive() && !core_->settings.paused;
}

} // namespace engine::tween
