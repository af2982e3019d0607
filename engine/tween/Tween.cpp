/*
 * Adds the settings of single tweens: the ease may change until the tween ends, the others only
 * before it starts or joins a sequence.
 */
#include "engine/tween/Tween.h"

namespace engine::tween {

Tween& Tween::SetEase(Ease ease) {
    if (auto* core = Live()) core->settings.ease = ease;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto* core = Unstarted("SetRelative")) core->settings.relative = relative;
    return *this;
}

Tween& Tween::From() {
    if (auto* core = Unstarted("From")) core->settings.from = true;
    return *this;
}

} // namespace engine::tween
