/*
 * Links a list cell to its weapon model and passes taps to the panel. The id is the model's name,
 * so renaming a model also changes the key its unlock is stored under.
 */
#include "game/selection/WeaponSelectCell.h"

#include <algorithm>

namespace game {

std::string WeaponDisplayName(std::string id) {
    // For example, "laser-gun-2" becomes "laser gun 2".
    std::replace(id.begin(), id.end(), '-', ' ');
    return id;
}

void WeaponSelectCell::Init(WeaponSelect* select, engine::GameObject* model) {
    BGSelect = select;
    weaponModel = model;
}

std::string WeaponSelectCell::GetId() const {
    const engine::GameObject* model = weaponModel.Get();
    return model ? model->name : std::string();
}

std::string WeaponSelectCell::GetDisplayName() const {
    return WeaponDisplayName(GetId());
}

void WeaponSelectCell::UpdateStatus(bool lock, bool select, bool inUse) {
    // Kept besides the marks because the panel reads the flags to choose its buttons.
    isLock = lock;
    isSelect = select;
    isInUse = inUse;
    if (engine::GameObject* g = gLock.Get()) g->SetActive(lock);
    if (engine::GameObject* g = gSelect.Get()) g->SetActive(select);
    if (engine::GameObject* g = gInUse.Get()) g->SetActive(inUse);
}

void WeaponSelectCell::OnClick() {
    if (WeaponSelect* list = BGSelect.Get()) list->OnCellClick(*this);
}

} // namespace game
