/*
 * Builds skill objects from asset records: the type picks the class, the matching fields are
 * copied over, and the icon is loaded last for all kinds alike. The list functions build on this,
 * one skipping records of unknown type and one filtering finished skills by interface.
 */
#include "game/gameplay/skills/SkillFactory.h"

#include "engine/debug/Log.h"
#include "engine/gfx/TextureCache.h"
#include "game/gameplay/AutoPlaySkill.h"

namespace game {

namespace {
engine::gfx::Sprite IconSprite(const std::string& path) {
    // An empty path or a texture that does not load gives an empty sprite, so a missing icon does
    // not cost the player the skill.
    if (path.empty()) return {};
    auto texture = engine::gfx::TextureCache::Load(path);
    return texture ? engine::gfx::Sprite::FromTexture(texture, {0.5f, 0.5f}) : engine::gfx::Sprite{};
}
} // namespace

std::shared_ptr<ISkill> MakeSkill(const SkillAsset& asset) {
    // Held as BaseSkill because the icon field, set after the branches, lives there.
    std::shared_ptr<BaseSkill> made;
    if (asset.type == SkillAsset::AUTO_PLAY) {
        auto skill = std::make_shared<AutoPlaySkill>();
        // An empty name keeps the class default, such as "Healing"; the numbers are copied as they
        // are, zero included.
        if (!asset.skillName.empty()) skill->skillName = asset.skillName;
        skill->refillTimeInSeconds = asset.refillTimeInSeconds;
        skill->autoPlayInSeconds = asset.autoPlayInSeconds;
        made = skill;
    } else if (asset.type == SkillAsset::HEALING) {
        auto skill = std::make_shared<HealingSkill>();
        if (!asset.skillName.empty()) skill->skillName = asset.skillName;
        skill->refillTimeInSeconds = asset.refillTimeInSeconds;
        skill->refillRate = asset.refillRate;
        made = skill;
    } else if (asset.type == SkillAsset::INCREASE_COIN) {
        auto skill = std::make_shared<IncreaseCoinSkill>();
        if (!asset.skillName.empty()) skill->skillName = asset.skillName;
        skill->xTimes = asset.xTimes;
        made = skill;
    } else {
        ENGINE_LOG_WARN("[Skills] unknown skill kind '{}' skipped", asset.type);
        return nullptr;
    }
    made->icon = IconSprite(asset.icon);
    return made;
}

std::vector<std::shared_ptr<ISkill>> MakeSkills(const std::vector<SkillAsset>& assets) {
    std::vector<std::shared_ptr<ISkill>> out;
    // Unknown kinds leave no gap, so positions in the result may differ from positions in assets.
    for (const SkillAsset& asset : assets)
        if (auto skill = MakeSkill(asset)) out.push_back(std::move(skill));
    return out;
}

std::vector<std::shared_ptr<ISkill>> ActiveSkills(const std::vector<std::shared_ptr<ISkill>>& skills) {
    std::vector<std::shared_ptr<ISkill>> out;
    // ISkill and IActiveSkill are unrelated types, so only a runtime cast can tell. The result
    // shares its objects with the input list: a target set through one is seen through the other.
    for (const auto& skill : skills)
        if (dynamic_cast<IActiveSkill*>(skill.get())) out.push_back(skill);
    return out;
}

} // namespace game
