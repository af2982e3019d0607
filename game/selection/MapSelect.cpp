/*
 * Shows a light card for the selected map and builds the real stage only on request. A click on
 * another cell stops a running stage preview and clears stagePreviewRequested_ before the base
 * class takes the click; PreviewMap sets that flag again, so a selection starts one preview at
 * most. The default map has no card and calls PreviewMap by itself.
 */
#include "game/selection/MapSelect.h"

#include "engine/debug/Log.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "game/online/delivery/AssetDeliveryDownload.h"
#include "game/presentation/Toast.h"
#include "game/selection/IconSprite.h"
#include "game/selection/MapSelectListLoad.h"
#include "game/songs/LevelController.h"
#include "game/songs/MapData.h"

namespace game {

engine::Routine MapSelect::InitListRoutine() {
    co_await MapSelectListLoad::LoadCells(engine::Ref<CharacterSelect>(this));
    // Keeps the routine open for 0.6 seconds after the cells are loaded.
    co_await engine::Seconds{0.6f};
}

void MapSelect::OnCellClick(int index) {
    if (index < 0 || index >= static_cast<int>(cells.size())) return;
    // Clicking the selected cell again keeps its card and any stage preview.
    if (lastCellSelected == index) return;
    if (stagePreview_) StopCoroutine(stagePreview_);
    stagePreview_ = {};
    stagePreviewRequested_ = false;
    CharacterSelect::OnCellClick(index);
}

engine::Routine MapSelect::ShowCellRoutine(int index) {
    const int previous = lastCellSelected;
    // Set before PreviewMap is called below, which takes the cell to load from it.
    currentCell = index;
    if (previous >= 0) UpdateStateCell(previous);
    UpdateStateCell(index);
    const PickerItem item = cells[static_cast<std::size_t>(index)];
    // Every locked map without a price may be unlocked by an ad, event-only or not.
    SetButtons(item, true);
    if (engine::ui::Text* t = tCoinNumber.Get()) t->SetText(std::to_string(item.coin));
    if (engine::ui::Text* t = tName.Get()) t->SetText(item.characterName);
    if (engine::ui::Text* t = tDescription.Get()) t->SetText(item.characterDescription);
    if (engine::ui::Text* t = guideText.Get())
        t->SetText(item.canUnlockByAds ? "" : Translate("This map is received from event only!"));
    if (item.characterModel == DEFAULT_MAP_ID) {
        if (engine::GameObject* g = previewContainer.Get()) g->SetActive(false);
        if (engine::GameObject* g = buttonPreview.Get()) g->SetActive(false);
        PreviewMap();
    } else {
        if (engine::GameObject* g = previewContainer.Get()) g->SetActive(true);
        if (engine::ui::Image* icon = iconChar.Get()) {
            icon->sprite = IconSprite(item.icon);
            icon->preserveAspect = true;
        }
        if (engine::ui::Text* t = textInfo.Get()) t->SetText(item.text);
        if (engine::GameObject* g = buttonPreview.Get()) g->SetActive(true);
    }
    lastCellSelected = index;
    co_await engine::NextFrame{};
}

void MapSelect::PreviewMap() {
    if (stagePreviewRequested_) return;
    if (currentCell < 0) {
        ShowToast(CANNOT_PREVIEW);
        return;
    }
    stagePreviewRequested_ = true;
    ++stagePreviewsStarted;
    stagePreview_ = StartCoroutine(StagePreviewRoutine(currentCell));
}

engine::Routine MapSelect::StagePreviewRoutine(int index) {
    // Copied out of cells, which LoadCells clears and refills and which may change while the
    // download is awaited.
    const std::string id = cells[static_cast<std::size_t>(index)].characterModel;
    std::shared_ptr<engine::res::Template> stage;
    LevelController* level = LevelController::ins();
    const Song* found = level ? level->GetSong(id) : nullptr;
    // An id the level does not know, such as the default map's when no song carries it, falls back
    // to the default stage record, marked as included in the build.
    Song song = found ? *found : DefaultMapSong();
    if (!found) song.isIncludeInBuild = true;
    co_await AssetDeliveryDownload::Instance()->CheckAndDownloadMap(song, true, true);
    stage = AssetDeliveryDownload::Instance()->GetMap(song);
    if (!stage) {
        ENGINE_LOG_ERROR(
            "Character selection khong ton tai trong Resources/{} (check the id '{}' of the cell)",
            prefabFolder, id);
        co_return;
    }
    engine::GameObject* go = InstantiatePreview(*stage);
    if (!go) co_return;
    // The card goes only once the stage exists, so a failed load leaves it in place.
    if (engine::GameObject* g = previewContainer.Get()) g->SetActive(false);
    if (engine::GameObject* g = buttonPreview.Get()) g->SetActive(false);
    if (auto* map = go->GetComponent<MapData>()) {
        // The preview is of the background alone, so the stage's three singers are hidden.
        for (Singer* singer : {map->myPlayer.Get(), map->partnerPlayer.Get(), map->opPlayer.Get()})
            if (singer) singer->gameObject()->SetActive(false);
        for (auto* r : go->GetComponentsInChildren<engine::gfx::SpriteRenderer>(true)) r->sortingOrder += 150;
    }
    engine::Transform* t = go->transform();
    // The prefab's own position is kept unless isResetPosition is set; its rotation is cleared
    // either way.
    if (isResetPosition) t->SetLocalPosition({});
    t->SetLocalRotation(0);
    const engine::Vec3 s = t->localScale();
    // Multiplies the stage's own scale instead of replacing it: 1.5 with a customScale of 2 gives
    // 3.
    t->SetLocalScale({s.x * customScale, s.y * customScale, s.z * customScale});
    engine::res::Resources::UnloadUnusedAssets();
}

} // namespace game
