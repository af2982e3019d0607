#pragma once
// A skill as a skin lists it: which kind it is and its settings. The game turns it into a working
// skill (gameplay/skills); the skin side only needs to read it and find the coin bonus.

#include "engine/res/Fields.h"

#include <string>

namespace game {

/// One skill of a skin. Settings that do not apply to its kind are ignored.
struct SkillAsset {
    static constexpr const char* AUTO_PLAY = "AutoPlaySkill";
    static constexpr const char* HEALING = "HealingSkill";
    static constexpr const char* INCREASE_COIN = "IncreaseCoinSkill";

    /// AUTO_PLAY, HEALING or INCREASE_COIN; anything else is no skill.
    std::string type;
    /// Empty: the kind's own name.
    std::string skillName;
    /// Sprite path of the icon.
    std::string icon;
    int refillTimeInSeconds = 30;
    int autoPlayInSeconds = 5;
    /// Percent of the maximum health a heal restores.
    float refillRate = 50.0f;
    /// Coin factor of the coin bonus.
    int xTimes = 2;

    bool IsCoinBonus() const { return type == INCREASE_COIN; }

    static void describe(engine::res::Fields<SkillAsset>& f) {
        f.Field("type", &SkillAsset::type)
            .Field("skillName", &SkillAsset::skillName)
            .Field("icon", &SkillAsset::icon)
            .Field("refillTimeInSeconds", &SkillAsset::refillTimeInSeconds)
            .Field("autoPlayInSeconds", &SkillAsset::autoPlayInSeconds)
            .Field("refillRate", &SkillAsset::refillRate)
            .Field("xTimes", &SkillAsset::xTimes);
    }
};

} // namespace game
