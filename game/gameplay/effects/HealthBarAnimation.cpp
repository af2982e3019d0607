/*
 * Turns the health bar's slider value into a fixed point of an animation clip. Each Update passes
 * the slider's value through NextShown and touches the animator only when the shown value changes.
 */
#include "game/gameplay/effects/HealthBarAnimation.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/GameController.h"

namespace game {

// A negative `shown` means nothing has been shown yet, so the first value is taken whatever the
// switches say. After that, from 0.5, a rise to 0.7 gives 0.7 with runWhenIncrease and stays at
// 0.5 without it; a fall to 0.49995 is within DECREASE_EPSILON and is ignored.
float HealthBarAnimation::NextShown(float shown, float v, bool runWhenIncrease, bool runWhenDescrease) {
    if (shown < 0) return v;
    if (v > shown && runWhenIncrease) return v;
    if (v < shown - DECREASE_EPSILON && runWhenDescrease) return v;
    return shown;
}

// An animator assigned beforehand wins. A path that finds nothing falls back to searching from
// this object.
void HealthBarAnimation::Awake() {
    if (animator) return;
    engine::GameObject* holder = gameObject();
    if (!animatorPath.empty())
        if (engine::Transform* found = holder->transform()->Find(animatorPath)) holder = found->gameObject();
    animator = holder->GetComponentInChildren<engine::anim::Animator>(true);
}

void HealthBarAnimation::Update() {
    GameController* controller = GameController::THIS.Get();
    if (!controller || !controller->isPlaying() || !controller->healthBar) return;
    const engine::ui::Slider* slider = controller->healthBar->iconSlider.Get();
    engine::anim::Animator* target = animator.Get();
    if (!slider || !target) return;
    const float next = NextShown(shownValue, slider->normalizedValue(), runWhenIncrease, runWhenDescrease);
    if (next == shownValue) return;
    shownValue = next;
    target->speed = 1;
    // Reversed, a health of 0.8 shows the clip at 0.2.
    target->Play(animationName, isReverse ? 1.0f - shownValue : shownValue);
    // Frozen: the clip stays at the health's point instead of playing on.
    target->speed = 0;
}

void HealthBarAnimation::describe(engine::res::Fields<HealthBarAnimation>& f) {
    f.Field("animator", &HealthBarAnimation::animatorPath)
        .Field("animationName", &HealthBarAnimation::animationName)
        .Field("runWhenIncrease", &HealthBarAnimation::runWhenIncrease)
        .Field("runWhenDescrease", &HealthBarAnimation::runWhenDescrease)
        .Field("isReverse", &HealthBarAnimation::isReverse);
}

} // namespace game
