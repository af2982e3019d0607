#pragma once
// A row of skill buttons: the game scene's active skills, or the skills of the character shown on
// the selection screen (there only for display).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/gameplay/skills/SkillItemController.h"

#include <functional>
#include <memory>
#include <vector>

namespace game {

class SkillContainerController : public engine::Component {
public:
    ENGINE_COMPONENT(SkillContainerController)

    /// Holds the buttons.
    engine::Ref<engine::GameObject> container;
    /// The button template (kept inactive).
    engine::Ref<SkillItemController> itemPrefab;

    /// Replaces the buttons by one per skill, in order.
    void Show(const std::vector<std::shared_ptr<ISkill>>& skills, bool interactable,
              std::function<void(ISkill&)> onClick);
    /// Removes every button.
    void Clear();
    /// Hides the row.
    void Hide();
    /// The buttons shown now.
    std::vector<SkillItemController*> Items() const;
};

} // namespace game
