/*
 * Carries out the reactions that fire animator triggers, restart animator states and turn a key
 * press into a list of trigger calls. Targets are weakly held references, looked up at each
 * firing.
 */
#include "game/presentation/triggers/SceneTriggers.h"

#include "engine/input/Input.h"
#include "game/core/math/RandomPick.h"
#include "game/core/settings/SettingController.h"
#include "game/core/text/GameUtils.h"

#include <algorithm>

namespace game {

void AnimationTrigger::Trigger() {
    // Any name containing "flash" counts, and the match is case-sensitive.
    if (triggerName.find("flash") != std::string::npos && !SettingController::isFlashLightEnable()) return;
    for (const auto& ref : animators)
        if (engine::anim::Animator* animator = ref.Get();
            GameUtils::HasAnimatorParameter(triggerName, animator))
            animator->SetTrigger(triggerName);
}

namespace {
void PlayFromStart(engine::anim::Animator* animator) {
    if (!animator) return;
    const std::string state = animator->GetCurrentStateName();
    // Time 0 rewinds the state even when it is already playing.
    if (!state.empty()) animator->Play(state, 0);
}
} // namespace

void AnimationClipTrigger::Trigger() {
    if (numAnimationRandom < 1) {
        for (const auto& a : animations) PlayFromStart(a.Get());
        return;
    }
    // Shuffling the list itself and taking its first entries draws without picking an entry twice.
    RandomPick::Shuffle(animations);
    numAnimationRandom =
        std::min<std::int32_t>(numAnimationRandom, static_cast<std::int32_t>(animations.size()));
    for (std::int32_t i = 0; i < numAnimationRandom; ++i)
        PlayFromStart(animations[static_cast<std::size_t>(i)].Get());
}

void ButtonTrigger::Update() {
    if (!engine::input::Input::GetKeyDown(key)) return;
    // Entries whose trigger no longer exists are skipped.
    for (const auto& trigger : listTrigger)
        if (DoTrigger* t = trigger.Get()) t->Trigger();
}

} // namespace game
