#pragma once
// Turns the skills a skin lists into working skills, each a fresh object: a game scene sets their
// targets every time it loads.

#include "game/gameplay/skills/Skills.h"
#include "game/presentation/skins/SkillAsset.h"

#include <memory>
#include <vector>

namespace game {

/// The skill an asset describes; null (logged) for an unknown kind.
std::shared_ptr<ISkill> MakeSkill(const SkillAsset& asset);
/// The known skills of the list, in order.
std::vector<std::shared_ptr<ISkill>> MakeSkills(const std::vector<SkillAsset>& assets);
/// Only those a tap activates.
std::vector<std::shared_ptr<ISkill>> ActiveSkills(const std::vector<std::shared_ptr<ISkill>>& skills);

} // namespace game
