#pragma once
// The character skill that plays the player's notes by itself for a few seconds. Its run-wide
// switch is set by the game controller's AutoPlay and StopAutoPlay; note boxes hit themselves
// while it is on.

#include "game/gameplay/skills/Skills.h"

namespace game {

/// Automatic-play skill.
class AutoPlaySkill : public BaseSkill, public IActiveSkill {
public:
    /// Automatic play is active: player notes are touched when they reach the line.
    static inline bool TRIGGERED_AUTO_PLAY = false;

    std::string skillName = "Auto Play";
    int refillTimeInSeconds = 30;
    int autoPlayInSeconds = 5;

    std::string Name() const override { return skillName; }
    std::string Information() const override;
    int RefillTimeInSeconds() const override { return refillTimeInSeconds; }
    int EffectionDuration() const override { return autoPlayInSeconds; }
    void SetTarget(ISkillTarget* target) override;
    void Activate() override;
    void Deactivate() override;

private:
    IAutoPlaySkillObject* target_ = nullptr;
};

} // namespace game
