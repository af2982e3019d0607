#pragma once
// The shooting mode's weapon panel: a list of weapon cells, each locked or unlocked, one in use.
// Weapons open by rewarded ads (a coin price shows a coin button that buys nothing). Its choice is
// kept under keys of its own ("UnlockWeapon" + id, "InUseWeapon"), which only this panel reads.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game {

class WeaponSelectCell;

/// The weapon panel.
class WeaponSelect : public engine::Component {
public:
    ENGINE_COMPONENT(WeaponSelect)

    static constexpr const char* UNLOCK_KEY = "UnlockWeapon";
    static constexpr const char* IN_USE_KEY = "InUseWeapon";

    std::vector<std::string> listDefault;
    engine::Ref<engine::GameObject> tParentIcon;
    engine::Ref<engine::GameObject> tWeaponShow;
    engine::Ref<engine::GameObject> gButtonUse, gButtonUnlockAds, gButtonUnlockCoin;
    engine::Ref<engine::ui::Text> tCoinNumber, tName;
    engine::Ref<engine::ui::ScrollView> scrollRect;
    engine::Ref<WeaponSelectCell> selectedCell;
    bool isInitialised = false;
    std::string pendingId;

    void Open();
    void Close();
    /// A cell's tap: it changes nothing (what it should show is not settled) and logs.
    virtual void OnCellClick(WeaponSelectCell& cell);
    void OnWeaponUse(WeaponSelectCell& cell);
    void OnPreviewUse();
    void OnPreviewUnlockWithAds();
    /// Unlocks `cell` (the selected one when null), and puts it in use when `use` is set.
    void OnCellUnlock(WeaponSelectCell* cell, bool use);
    /// No weapon is bought with coins.
    void OnUnlockWithCoin() {}
    void UpdateState();
    /// The weapon model in use, or none.
    engine::GameObject* GetWeapon() const;

    static bool IsUnlocked(const std::string& id);

private:
    std::vector<WeaponSelectCell*> Cells() const;
    void InitialiseList();
};

} // namespace game
