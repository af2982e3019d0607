/*
 * Runs the weapon panel on top of stored preferences. Tapping, using and unlocking a cell lead to
 * the same three steps: UpdateState copies the stored unlocks and choice into the cells' flags,
 * ShowButtons reads those flags, and ShowPreview rebuilds the model on display. The order matters,
 * because the buttons and MakeCurrentGun trust the flags and do not look at the preferences
 * themselves. The selected cell is shared by all of them and may differ from the one in use.
 */
#include "game/selection/WeaponSelect.h"

#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/tween/ValueTweens.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/stores/StatePrefs.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/selection/WeaponProperty.h"
#include "game/selection/WeaponSelectCell.h"
#include "game/selection/songs/SongUI.h"

namespace game {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool value) {
    if (go) go->SetActive(value);
}
// Empty until a weapon has been put in use.
std::string InUseId() {
    return prefs::Prefs().GetString(WeaponSelect::IN_USE_KEY, "");
}
} // namespace

bool WeaponSelect::IsUnlocked(const std::string& id) {
    return prefs::Prefs().GetInt(std::string(UNLOCK_KEY) + id, 0) != 0;
}

std::vector<WeaponSelectCell*> WeaponSelect::Cells() const {
    std::vector<WeaponSelectCell*> cells;
    const engine::GameObject* parent = tParentIcon.Get();
    if (!parent) return cells;
    for (int i = 0; i < parent->transform()->childCount(); ++i) {
        engine::GameObject* child = parent->transform()->GetChild(i)->gameObject();
        // Hidden cells are left out, so they get no status update and cannot become the fallback
        // weapon in UpdateState.
        if (!child->activeSelf()) continue;
        if (auto* cell = child->GetComponent<WeaponSelectCell>()) cells.push_back(cell);
    }
    return cells;
}

void WeaponSelect::Open() {
    gameObject()->SetActive(true);
    // The list is set up on the first opening only; later openings keep the selection as it was.
    if (!isInitialised) InitialiseList();
}

void WeaponSelect::InitialiseList() {
    isInitialised = true;
    // Default weapons are unlocked before UpdateState, which reads these keys to set the lock
    // marks.
    for (const std::string& id : listDefault) prefs::Prefs().SetInt(std::string(UNLOCK_KEY) + id, 1);
    UpdateState();
    if (WeaponSelectCell* cell = selectedCell.Get()) {
        OnCellClick(*cell);
        // Stores the choice too, so the first cell that UpdateState falls back to becomes the
        // saved weapon in use.
        OnWeaponUse(*cell);
    }
    if (engine::ui::ScrollView* scroll = scrollRect.Get()) {
        // The tween calls back after this method has returned, so both callbacks hold a Ref and
        // check it: a destroyed view reads as 0 and ignores writes.
        engine::Ref<engine::ui::ScrollView> s(scroll);
        engine::tween::To([s] { return s ? s->horizontalNormalizedPosition() : 0.0f; },
                          [s](float v) {
                              if (s) s->SetHorizontalNormalizedPosition(v);
                          },
                          0.0f, 1.0f)
            .SetTarget(this);
    }
}

void WeaponSelect::UpdateState() {
    // With nothing stored, the first cell counts as in use.
    std::string inUse = InUseId();
    const std::vector<WeaponSelectCell*> cells = Cells();
    if (inUse.empty() && !cells.empty()) inUse = cells.front()->GetId();
    for (WeaponSelectCell* cell : cells) {
        const std::string id = cell->GetId();
        const bool selected = selectedCell && selectedCell->GetId() == id;
        cell->UpdateStatus(!IsUnlocked(id), selected, inUse == id);
        // Adopts the weapon in use when nothing is selected yet. This cell's status was set one
        // line earlier without the selection mark, which appears at the next UpdateState;
        // InitialiseList gets there through OnCellClick.
        if (!selectedCell && inUse == id) selectedCell = cell;
    }
}

void WeaponSelect::OnWeaponUse(WeaponSelectCell& cell) {
    selectedCell = &cell;
    prefs::Prefs().SetString(IN_USE_KEY, cell.GetId());
    // Refreshes the flags after the new id is stored, so the old weapon loses its in-use mark and
    // ShowButtons hides Use for this one.
    UpdateState();
    ShowButtons(cell);
    ShowPreview(cell);
}

void WeaponSelect::MakeCurrentGun(const WeaponSelectCell& cell) {
    // Only the player's own choice of an open weapon: opening the panel re-marks the weapon in
    // use and must not replace a gun chosen in the gun picker.
    if (cell.isLock || cell.GetId().empty()) return;
    PlayerDataStore::CurrentGunId() = cell.GetId();
    PlayerDataStore::SetCurrentGunId(cell.GetId());
    ENGINE_LOG_INFO("weapon panel: '{}' in use", cell.GetId());
}

void WeaponSelect::ShowButtons(const WeaponSelectCell& cell) {
    const bool locked = cell.isLock;
    // At most one of the three buttons shows. Locked with coin 0 gives the ad button, locked with
    // coin 50 the coin button, unlocked but not in use gives Use, and the weapon in use gives
    // none.
    SetActive(gButtonUnlockAds, locked && cell.coin <= 0);
    SetActive(gButtonUnlockCoin, locked && cell.coin > 0);
    SetActive(gButtonUse, !locked && !cell.isInUse);
}

void WeaponSelect::ShowPreview(const WeaponSelectCell& cell) {
    const engine::GameObject* model = cell.weaponModel.Get();
    if (engine::ui::Text* name = tName.Get()) {
        const WeaponProperty* property = model ? model->GetComponent<WeaponProperty>() : nullptr;
        // A model without a WeaponProperty, or a cell without a model, falls back to the name made
        // from the cell's id.
        name->SetText(property ? property->weaponName() : cell.GetDisplayName());
    }
    if (engine::ui::Text* price = tCoinNumber.Get()) {
        price->SetText(std::to_string(cell.coin));
        price->gameObject()->SetActive(cell.coin > 0);
    }
    engine::GameObject* area = tWeaponShow.Get();
    if (!area) return;
    // Goes from the last child down, so the indices still to visit stay valid as children are
    // removed. Clearing comes before the model check, so a weapon that failed to load leaves an
    // empty area and not the previous weapon.
    for (int i = area->transform()->childCount() - 1; i >= 0; --i)
        engine::DestroyImmediate(area->transform()->GetChild(i)->gameObject());
    if (!model) {
        ENGINE_LOG_ERROR("[WeaponSelect] weapon '{}' could not be loaded", cell.GetId());
        return;
    }
    engine::GameObject* shown = engine::Instantiate(model, area->transform());
    // The copy gets the model's exact name, because weapon names are derived from the object's
    // name.
    shown->name = model->name;
    shown->SetActive(true);
    if (const WeaponProperty* property = shown->GetComponent<WeaponProperty>())
        property->Place(*shown->transform(), previewPixelsPerUnit);
}

void WeaponSelect::OnPreviewUse() {
    WeaponSelectCell* cell = selectedCell.Get();
    if (!cell) return;
    OnWeaponUse(*cell);
    MakeCurrentGun(*cell);
    AnalyticsHub::Instance().GameEvents().LogDesignEvent("Game:WeaponSelect:" + cell->GetId());
}

void WeaponSelect::OnPreviewUnlockWithAds() {
    // The panel may be gone when the ad ends, so the callback holds a Ref and not a bare pointer.
    // The null cell passed below stands for whichever cell is selected at that moment.
    engine::Ref<WeaponSelect> self(this);
    AdsManager::Instance().ShowRewardedAd(
        [self] {
            if (self) self->OnCellUnlock(nullptr, true);
        },
        [] {
            ShowTranslatedToast("text_3001", "No ads or network is not available, please try again later");
        },
        [] {}, true);
}

void WeaponSelect::OnCellUnlock(WeaponSelectCell* cell, bool use) {
    if (!cell) cell = selectedCell.Get();
    if (!cell) return;
    // The unlock is stored first: OnWeaponUse then refreshes isLock to false, without which
    // MakeCurrentGun would turn the weapon down.
    prefs::Prefs().SetInt(std::string(UNLOCK_KEY) + cell->GetId(), 1);
    if (use) {
        OnWeaponUse(*cell);
        MakeCurrentGun(*cell);
    }
    AnalyticsHub::Instance().GameEvents().LogDesignEvent("Game:WeaponUnlock:" + cell->GetId());
}

void WeaponSelect::OnCellClick(WeaponSelectCell& cell) {
    ENGINE_LOG_INFO("weapon panel: showing '{}'", cell.GetId());
    selectedCell = &cell;
    UpdateState();
    ShowButtons(cell);
    ShowPreview(cell);
}

engine::GameObject* WeaponSelect::GetWeapon() const {
    // The selection comes first, so after a mere tap this is the previewed weapon's model. The
    // stored id is looked up only while nothing is selected.
    if (const WeaponSelectCell* cell = selectedCell.Get()) return cell->weaponModel.Get();
    const std::string inUse = InUseId();
    for (WeaponSelectCell* cell : Cells())
        if (cell->GetId() == inUse) return cell->weaponModel.Get();
    return nullptr;
}

void WeaponSelect::Close() {
    gameObject()->SetActive(false);
    AdsManager::Instance().ShowAdsAndLoading(false, {}, {});
}

} // namespace game
