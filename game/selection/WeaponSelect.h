#pragma once
// The shooting mode's weapon panel: a list of weapon cells, each locked or unlocked, one in use.
// Weapons open by rewarded ads (a coin price shows a coin button that buys nothing). A tap on a
// cell shows its weapon in the preview with its name and price; Use (or an unlock) puts it in use.
// Unlocks and the choice are kept under the panel's own keys ("UnlockWeapon" + id, "InUseWeapon");
// an unlocked weapon put in use also becomes the current gun, the one the shooting game loads.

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
    /// Preview pixels per world unit of a weapon's placement offsets.
    float previewPixelsPerUnit = 1.0f;

    void Open();
    void Close();
    /// A cell's tap: the cell is selected and its weapon shown in the preview; nothing is stored.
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
    /// An open weapon the player put in use becomes the current gun (the one the game loads).
    static void MakeCurrentGun(const WeaponSelectCell& cell);
    /// The selected cell's buttons: unlock by ad or coin while locked, Use while not in use.
    void ShowButtons(const WeaponSelectCell& cell);
    /// The cell's weapon model in the preview area, placed by its WeaponProperty, with its name
    /// and its coin price (shown only when it has one).
    void ShowPreview(const WeaponSelectCell& cell);
};

} // namespace game
