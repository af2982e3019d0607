// The player character's skills in play: its active skills become buttons aimed at the game
// (automatic play) and the health bar (healing); the coin bonus only counts at the end.

#include "game/gameplay/GameController.h"
#include "game/gameplay/skills/SkillFactory.h"
#include "game/presentation/skins/SelectedCharacterResource.h"

namespace game {

void GameController::ShowCharacterSkills() {
    SkillContainerController* bar = skillContainer.Get();
    if (!bar) return;
    std::shared_ptr<SelectedCharacter> hero = SelectedCharacterResource::Instance()->Hero();
    if (!hero) {
        bar->Clear();
        return;
    }
    std::vector<std::shared_ptr<ISkill>> skills = ActiveSkills(MakeSkills(hero->GetSkills()));
    for (const auto& skill : skills) {
        auto* active = dynamic_cast<IActiveSkill*>(skill.get());
        active->SetTarget(this);
        active->SetTarget(healthBar.Get());
    }
    bar->Show(skills, true, nullptr);
}

} // namespace game
