/*
 * Runs one skill button through ready, acting and refilling, with isInUse marking the cycle and
 * timeSinceUse as its clock. Show binds the skill and the tap, a tap starts the cycle, and Step,
 * called each frame, ends the effect, drains the refill overlay and makes the button ready again.
 * A skill without the active interface never enters the cycle, but its taps still reach the
 * callback.
 */
#include "game/gameplay/skills/SkillItemController.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

namespace game {

namespace {
// The skill's class name as written ("game::HealingSkill"), for the log.
std::string TypeName(const ISkill& skill) {
    const char* raw = typeid(skill).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter; on failure
    // the raw name is logged.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(raw);
}
} // namespace

void SkillItemController::Show(std::shared_ptr<ISkill> shown, bool interactable,
                               std::function<void(ISkill&)> onClick) {
    skill = std::move(shown);
    isInteractable = interactable;
    onClickSkill = std::move(onClick);
    if (auto* image = icon.Get(); image && skill) image->sprite = skill->Icon();
    if (auto* text = extraInfo.Get()) {
        auto* extra = dynamic_cast<ISkillExtraInfo*>(skill.get());
        // Set even when there is no extra text, so a button shown again with another skill loses
        // the old one.
        text->SetText(extra ? extra->ExtraInfo() : std::string());
    }
    if (auto* tap = button.Get()) {
        // Without this, a second Show would add a second listener and one tap would call OnClick
        // twice.
        tap->onClick.RemoveAllListeners();
        engine::Ref<SkillItemController> self(this);
        tap->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
    }
}

void SkillItemController::Start() {
    if (auto* text = countDown.Get()) text->gameObject()->SetActive(false);
    refillFill_ = 0.0f;
    if (auto* image = imgRefill.Get()) image->fillAmount = 0.0f;
}

void SkillItemController::OnClick() {
    // Casting a null skill gives null, so an empty button fails the test below.
    auto* active = dynamic_cast<IActiveSkill*>(skill.get());
    if (isInteractable && !isInUse && active) {
        ENGINE_LOG_INFO("Trigger {} skill", TypeName(*skill));
        active->Activate();
        refillFill_ = 0.0f;
        if (auto* image = imgRefill.Get()) image->fillAmount = 0.0f;
        if (auto* text = countDown.Get()) {
            // Skills that act at once report -1 and get no countdown.
            text->gameObject()->SetActive(active->EffectionDuration() > 0);
            text->SetText(std::to_string(active->EffectionDuration()));
        }
        isInUse = true;
    }
    // Outside the condition above, so display-only and busy buttons report the tap too.
    if (onClickSkill && skill) onClickSkill(*skill);
}

void SkillItemController::Update() {
    Step(engine::Time::deltaTime());
}

void SkillItemController::Step(float dt) {
    auto* active = dynamic_cast<IActiveSkill*>(skill.get());
    if (!isInUse || !active) return;
    timeSinceUse += dt;
    const float effect = static_cast<float>(active->EffectionDuration());
    if (auto* text = countDown.Get())
        text->SetText(std::to_string(static_cast<int>(std::trunc(effect - timeSinceUse))));
    // An effect of -1 is already passed on the first step, so such a skill goes straight to
    // refilling.
    if (timeSinceUse <= effect) return;
    // Every frame after the effect: stopping automatic play again changes nothing.
    active->Deactivate();
    if (auto* text = countDown.Get()) text->gameObject()->SetActive(false);
    // At least 1, to avoid dividing by zero. With a 5 s effect and a 20 s refill, 10 s after the
    // tap gives 1 - 5/20 = 0.75.
    const float refill = static_cast<float>(std::max(1, active->RefillTimeInSeconds()));
    refillFill_ = 1.0f - std::min(1.0f, (timeSinceUse - effect) / refill);
    if (auto* image = imgRefill.Get()) image->fillAmount = refillFill_;
    // Uses the real refill time, so a refill of 0 is ready on the first step past the effect.
    if (timeSinceUse - effect > static_cast<float>(active->RefillTimeInSeconds())) {
        isInUse = false;
        // Reset here and not in OnClick, so the next use starts from 0.
        timeSinceUse = 0.0f;
    }
}

} // namespace game
