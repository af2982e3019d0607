/*
 * Holds the skills' description texts and passes activation on to a target chosen by interface.
 * SetTarget has to receive a fitting object first; until then Activate and Deactivate do nothing.
 */
#include "game/gameplay/skills/Skills.h"

#include "engine/debug/Log.h"
#include "game/gameplay/AutoPlaySkill.h"

#include <fmt/format.h>
#include <typeinfo>

namespace game {

namespace {
std::string NumberText(float v) {
    return fmt::format("{}", v);
}
} // namespace

std::string AutoPlaySkill::Information() const {
    return fmt::format("Auto play game in {} seconds. Refill in {} seconds.", autoPlayInSeconds,
                       refillTimeInSeconds);
}

void AutoPlaySkill::SetTarget(ISkillTarget* target) {
    // The null test comes first because typeid on a dereferenced null pointer throws.
    ENGINE_LOG_DEBUG("TARGET OBJECT: {}", target ? typeid(*target).name() : "none");
    auto* fit = dynamic_cast<IAutoPlaySkillObject*>(target);
    ENGINE_LOG_DEBUG("targetObject is IAutoPlaySkillObject: {}", fit != nullptr);
    // A null or unfitting target leaves the earlier one in place, so one object can be offered to
    // skills of different kinds.
    if (fit) target_ = fit;
}

void AutoPlaySkill::Activate() {
    if (target_) target_->AutoPlay();
}

void AutoPlaySkill::Deactivate() {
    if (target_) target_->StopAutoPlay();
}

std::string HealingSkill::Information() const {
    return fmt::format("Restore {}% HP. Refill in {} seconds.", NumberText(refillRate), refillTimeInSeconds);
}

void HealingSkill::SetTarget(ISkillTarget* target) {
    ENGINE_LOG_DEBUG("TARGET OBJECT: {}", target ? typeid(*target).name() : "none");
    auto* fit = dynamic_cast<IHealingSkillObject*>(target);
    ENGINE_LOG_DEBUG("targetObject is IHealingSkillObject healingSkillObject: {}", fit != nullptr);
    // The pointer is not owned: the target must outlive its use here or be replaced by another
    // fitting one.
    if (fit) target_ = fit;
}

void HealingSkill::Activate() {
    if (target_) target_->RefillHealth(refillRate);
}

std::string IncreaseCoinSkill::Information() const {
    return fmt::format("Earn x{} more coins at the end of the game.", xTimes);
}

} // namespace game
