#pragma once
// Character skills: data assets a playable skin carries. Active skills (automatic play for a few
// seconds, a health refill) are buttons in play that act, then refill; the coin bonus is passive.

#include "engine/gfx/Sprite.h"

#include <string>

namespace game {

/// Objects a skill may act on.
class ISkillTarget {
public:
    virtual ~ISkillTarget() = default;
};
/// Plays the player's notes by itself (the game controller).
class IAutoPlaySkillObject : public virtual ISkillTarget {
public:
    virtual void AutoPlay() = 0;
    virtual void StopAutoPlay() = 0;
};
/// Refills health by a percentage of its maximum (the health bar).
class IHealingSkillObject : public virtual ISkillTarget {
public:
    virtual void RefillHealth(float percent) = 0;
};

/// Every skill.
class ISkill {
public:
    virtual ~ISkill() = default;
    virtual std::string Information() const = 0;
    virtual const engine::gfx::Sprite& Icon() const = 0;
    virtual std::string Name() const = 0;
};
/// A skill that a tap activates.
class IActiveSkill {
public:
    virtual ~IActiveSkill() = default;
    virtual int RefillTimeInSeconds() const = 0;
    /// Seconds it acts; -1 when it acts at once.
    virtual int EffectionDuration() const = 0;
    /// Keeps the target when it fits the skill.
    virtual void SetTarget(ISkillTarget* target) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};
/// A short text shown on the button.
class ISkillExtraInfo {
public:
    virtual ~ISkillExtraInfo() = default;
    virtual std::string ExtraInfo() const = 0;
};

class BaseSkill : public ISkill {
public:
    engine::gfx::Sprite icon;
    const engine::gfx::Sprite& Icon() const override { return icon; }
};

class HealingSkill : public BaseSkill, public IActiveSkill {
public:
    std::string skillName = "Healing";
    int refillTimeInSeconds = 30;
    float refillRate = 50.0f;

    std::string Name() const override { return skillName; }
    std::string Information() const override;
    int RefillTimeInSeconds() const override { return refillTimeInSeconds; }
    int EffectionDuration() const override { return -1; }
    void SetTarget(ISkillTarget* target) override;
    void Activate() override;
    void Deactivate() override {}

private:
    IHealingSkillObject* target_ = nullptr;
};

class IncreaseCoinSkill : public BaseSkill, public ISkillExtraInfo {
public:
    std::string skillName = "Coin bonus";
    int xTimes = 2;

    std::string Name() const override { return skillName; }
    std::string Information() const override;
    std::string ExtraInfo() const override { return "x" + std::to_string(xTimes); }
};

} // namespace game
