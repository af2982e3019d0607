/*
 * Fills a recycled row from the item at its index, passes presses on to the picker, and carries
 * the row's download button through queueing, progress and result. Show binds the view to a picker
 * and an index, and later calls look the item up again through these two, because the view can be
 * bound to another item at any time. ShowDownload decides what the download widgets show, and
 * Update keeps the percentage current until the download is no longer queued. The outcome is
 * stored on the picker's item, so it is kept when the row scrolls away.
 */
#include "game/selection/CharacterSelectCell.h"

#include "engine/debug/Log.h"
#include "game/core/config/GameConfig.h"
#include "game/online/delivery/DownloadManager.h"
#include "game/presentation/skins/CharacterResourceDownload.h"
#include "game/selection/CharacterSelect.h"
#include "game/selection/IconSprite.h"

#include <cmath>

namespace game {

namespace {
constexpr const char* DOWNLOAD_CAPTION = "GET";
constexpr const char* OFFLINE_CAPTION = "OFFLINE";

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

// The row of the item `id` in `list`, or -1.
int IndexOf(const CharacterSelect& list, const std::string& id) {
    // The first match wins, so of two items with the same id only the earlier one is found.
    for (std::size_t i = 0; i < list.cells.size(); ++i)
        if (list.cells[i].characterModel == id) return static_cast<int>(i);
    return -1;
}

// The download's end reaches the picker, not the cell: the cell may show another item by then.
void OnDownloadEnded(const engine::Ref<CharacterSelect>& picker, const std::string& id, bool success) {
    ENGINE_LOG_INFO("picker: '{}' {}", id, success ? "downloaded" : "not downloaded");
    CharacterSelect* list = picker.Get();
    if (!list) return;
    // The position is looked up by id when the download ends, since the items may have been
    // rebuilt or reordered meanwhile. An id that has left the list ends the work here.
    const int index = IndexOf(*list, id);
    if (index < 0) return;
    // Set before the row is redrawn, because ShowDownload reads this flag to choose the caption.
    // When no view shows the row, the flag waits on the item until a later Show.
    list->cells[static_cast<std::size_t>(index)].downloadFailed = !success;
    if (engine::ui::RecyclingList* scroller = list->scroller.Get())
        if (auto* view = dynamic_cast<CharacterSelectCell*>(scroller->GetCellAtRow(index)))
            view->ShowDownload();
    // The item now on the device previews as itself.
    if (success && list->currentCell == index) list->OnCellClick(index);
}
} // namespace

void CharacterSelectCell::Show(CharacterSelect& list, int i) {
    BGSelect = &list;
    index = i;
    const PickerItem& item = list.cells[static_cast<std::size_t>(i)];
    if (engine::ui::Text* t = text.Get()) t->SetText(item.text.empty() ? item.characterName : item.text);
    if (engine::ui::Image* img = image.Get()) {
        img->sprite = IconSprite(item.icon);
        img->gameObject()->SetActive(img->sprite.texture != nullptr);
    }
    // The picker refreshes the item's marks first. The item is held by reference, so the next line
    // reads the refreshed flags.
    list.UpdateStateCell(i);
    UpdateStatus(item.isLock, item.isSelect, item.isInUse);
    ShowDownload();
}

void CharacterSelectCell::UpdateStatus(bool isLock, bool isSelect, bool isInUse) {
    if (engine::GameObject* g = gLock.Get()) g->SetActive(isLock);
    if (engine::GameObject* g = gSelect.Get()) g->SetActive(isSelect);
    if (engine::GameObject* g = gInUse.Get()) g->SetActive(isInUse);
}

void CharacterSelectCell::OnClick() {
    if (CharacterSelect* list = BGSelect.Get()) list->OnCellClick(index);
}

void CharacterSelectCell::RefreshCellView() {
    if (CharacterSelect* list = BGSelect.Get()) list->UpdateStateCell(index);
    ShowDownload();
}

void CharacterSelectCell::ShowDownload() {
    if (!downloadButton) return;
    CharacterSelect* list = BGSelect.Get();
    // The index is checked against the present size because the list can shrink after the row was
    // bound. A null item hides both the button and the loading mark.
    const PickerItem* item = list && index >= 0 && index < static_cast<int>(list->cells.size())
                                 ? &list->cells[static_cast<std::size_t>(index)]
                                 : nullptr;
    // An item without a resource has nothing to fetch and is never offered, and neither is one
    // whose asset is already available.
    const bool offer = item && item->resource && GameConfig::ENABLE_DOWNLOAD_CHARACTER_BUTTON >= 1 &&
                       !item->resource->IsAssetAvailable();
    SetActive(downloadButton, offer);
    bool queued = false;
    if (offer && DownloadManager::Instance)
        if (auto live = CharacterResourceDownload::Find(*item->resource))
            queued = DownloadManager::Instance->IsDownloadingCharacter(*live);
    SetActive(downloadLoading, queued);
    // A failed item that is queued again shows the normal caption, although its failed flag stays
    // set until the new download ends.
    if (engine::ui::Text* caption = downloadCaption.Get())
        caption->SetText(offer && item->downloadFailed && !queued ? OFFLINE_CAPTION : DOWNLOAD_CAPTION);
    // Writes the percentage at once instead of a frame later. Update may call back into
    // ShowDownload, but only when the download is not queued; the loading mark is then switched
    // off and the next Update returns early.
    Update();
}

void CharacterSelectCell::OnClickDownloadButton() {
    CharacterSelect* list = BGSelect.Get();
    DownloadManager* manager = DownloadManager::Instance.Get();
    if (!list || !manager || index < 0 || index >= static_cast<int>(list->cells.size())) return;
    const PickerItem& item = list->cells[static_cast<std::size_t>(index)];
    if (!item.resource) return;
    auto download = CharacterResourceDownload::For(item.resource);
    // A second press (or another row showing the same item) finds it queued and changes nothing.
    if (manager->IsDownloadingCharacter(*download)) return;
    engine::Ref<CharacterSelect> picker(list);
    // The id and the picker reference are copied into the callbacks in place of this view, which
    // may show another item by the time they run.
    const std::string id = item.characterModel;
    ENGINE_LOG_INFO("picker: downloading '{}'", id);
    manager->DownloadCharacter(
        download, [picker, id](DownloadableCharacter&) { OnDownloadEnded(picker, id, true); },
        [picker, id](DownloadableCharacter&) { OnDownloadEnded(picker, id, false); }, {});
    ShowDownload();
}

void CharacterSelectCell::Update() {
    engine::GameObject* loading = downloadLoading.Get();
    engine::ui::Text* label = downloadProgress.Get();
    if (!loading || !label || !loading->activeSelf()) return;
    CharacterSelect* list = BGSelect.Get();
    if (!list || index < 0 || index >= static_cast<int>(list->cells.size())) return;
    const PickerItem& item = list->cells[static_cast<std::size_t>(index)];
    if (!item.resource) return;
    const auto live = CharacterResourceDownload::Find(*item.resource);
    // Ended (either way): the row shows the item's new state.
    if (!live || !DownloadManager::Instance || !DownloadManager::Instance->IsDownloadingCharacter(*live)) {
        ShowDownload();
        return;
    }
    // Rounds to the nearest whole percent: a progress of 0.426 shows as 43%.
    const int percent = live ? static_cast<int>(std::lround(live->Progress() * 100.0f)) : 0;
    label->SetText(std::to_string(percent) + "%");
}

} // namespace game
