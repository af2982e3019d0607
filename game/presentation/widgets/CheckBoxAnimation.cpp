#include "game/presentation/widgets/CheckBoxAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void CheckBoxAnimation::Init(bool on) {
    isEnable = on;
    ShowState(false);
}

void CheckBoxAnimation::Toggle() {
    isEnable = !isEnable;
    ShowState(engine::Time::timeScale() > 0);
}

void CheckBoxAnimation::ShowState(bool animated) {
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
