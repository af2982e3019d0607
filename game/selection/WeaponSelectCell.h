#pragma once
// A cell of the shooting mode's weapon list: the weapon model it stands for (its id is the model's
// name), a coin price, and lock, selection and in-use marks.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/selection/WeaponSelect.h"

#include <string>

namespace game {

/// One weapon of the weapon list.
class WeaponSelectCell : public engine::Component {
public:
    ENGINE_COMPONENT(WeaponSelectCell)

    engine::Ref<WeaponSelect> BGSelect;
    engine::Ref<engine::GameObject> gLock, gSelect, gInUse;
    engine::Ref<engine::GameObject> weaponModel;
    int coin = 0;
    bool isLock = false, isSelect = false, isInUse = false;

    void Init(WeaponSelect* select, engine::GameObject* model);
    /// The weapon id: the model's name (empty without a model).
    std::string GetId() const;
    /// The id with every "-" as a space.
    std::string GetDisplayName() const;
    void UpdateStatus(bool lock, bool select, bool inUse);
    /// The cell's button.
    void OnClick();
};

/// The id with every "-" replaced by a space.
std::string WeaponDisplayName(std::string id);

} // namespace game
