/*
 * Keeps the on or off state and shows it by switching between two animated objects; Init and
 * Toggle both set the flag first and leave the display to ShowState.
 */
#include "game/presentation/widgets/CheckBoxAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Log.h"
#include "engine/time/Time.h"

namespace game {

void CheckBoxAnimation::Init(bool on) {
    isEnable = on;
    ShowState(false);
}

void CheckBoxAnimation::Toggle() {
    isEnable = !isEnable;
    const engine::Transform* parent = transform()->parent();
    ENGINE_LOG_DEBUG("check box of '{}' {}", parent ? parent->gameObject()->name : gameObject()->name,
                     isEnable ? "on" : "off");
    ShowState(engine::Time::timeScale() > 0);
}

void CheckBoxAnimation::ShowState(bool animated) {
    // The flag picks the two references in opposite order, so they never name the same field; an
    // unset one is skipped.
    ImageAnimate* shown = (isEnable ? enable : disable).Get();
    ImageAnimate* other = (isEnable ? disable : enable).Get();
    if (shown) {
        shown->gameObject()->SetActive(true);
        if (animated)
            shown->Play();
        else
            shown->Stop(); // its last frame
    }
    if (other) {
        other->Play(); // back to its first frame
        other->gameObject()->SetActive(false);
    }
}

} // namespace game
