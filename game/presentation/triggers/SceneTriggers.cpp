#include "game/presentation/triggers/SceneTriggers.h"

#include "engine/input/Input.h"
#include "game/core/settings/SettingController.h"
#include "game/core/text/GameUtils.h"

namespace game {

void AnimationTrigger::Trigger() {
    if (triggerName.find("flash") != std::string::npos && !SettingController::isFlashLightEnable()) return;
    for (const auto& ref : animators)
        if (engine::anim::Animator* animator = ref.Get();
            GameUtils::HasAnimatorParameter(triggerName, animator))
            animator->SetTrigger(triggerName);
}

void ButtonTrigger::Update() {
    if (!engine::input::Input::GetKeyDown(key)) return;
    for (const auto& trigger : listTrigger)
        if (DoTrigger* t = trigger.Get()) t->Trigger();
}

} // namespace game
