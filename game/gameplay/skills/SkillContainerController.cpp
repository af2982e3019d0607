/*
 * Rebuilds a row of buttons by cloning a template under a holder object, after clearing the
 * previous row. No list of buttons is kept: Items reads the holder's switched-on children, which
 * works because Clear switches old buttons off before their delayed destruction.
 */
#include "game/gameplay/skills/SkillContainerController.h"

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"

namespace game {

void SkillContainerController::Show(const std::vector<std::shared_ptr<ISkill>>& skills, bool interactable,
                                    std::function<void(ISkill&)> onClick) {
    Clear();
    engine::GameObject* holder = container.Get();
    SkillItemController* prefab = itemPrefab.Get();
    // Clear has already run, so a missing template leaves the row empty.
    if (!holder || !prefab) return;
    for (const auto& skill : skills) {
        SkillItemController* item = engine::Instantiate(prefab, holder->transform());
        if (!item) continue;
        // The template is kept inactive, so its clone has to be switched on to be seen and to be
        // listed by Items.
        item->gameObject()->SetActive(true);
        item->transform()->SetLocalScale({1, 1, 1});
        item->Show(skill, interactable, onClick);
    }
}

void SkillContainerController::Clear() {
    engine::GameObject* holder = container.Get();
    if (!holder) return;
    // Hidden at once: the destroy only lands at the end of the frame, after it is drawn.
    for (engine::Transform* child : std::vector<engine::Transform*>(holder->transform()->children())) {
        // The template may sit under the same holder; destroying it would leave the next Show
        // nothing to clone.
        if (itemPrefab && child->gameObject() == itemPrefab->gameObject()) continue;
        child->gameObject()->SetActive(false);
        engine::Destroy(child->gameObject());
    }
}

void SkillContainerController::Hide() {
    // The buttons stay in place, and Show does not switch this object back on.
    gameObject()->SetActive(false);
}

std::vector<SkillItemController*> SkillContainerController::Items() const {
    std::vector<SkillItemController*> out;
    if (engine::GameObject* holder = container.Get())
        for (engine::Transform* child : holder->transform()->children())
            if (child->gameObject()->activeSelf())
                if (auto* item = child->gameObject()->GetComponent<SkillItemController>())
                    out.push_back(item);
    return out;
}

} // namespace game
