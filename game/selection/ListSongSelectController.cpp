/*
 * Lists the catalogue's songs behind a default row and tracks two separate states per row:
 * clicked, held in selectedSongId, and in use, read from the preference store. BuildRows fills
 * songList and cells in step, so a row index fits both, and it runs once from whichever of
 * OnEnable and InitList comes first. ShowCellRoutine then moves the click mark from the old row to
 * the new one through UpdateStateCell.
 */
#include "game/selection/ListSongSelectController.h"

#include "engine/debug/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/text/TextTranslator.h"
#include "game/selection/CharacterSelectCell.h"
#include "game/selection/MapSelectListLoad.h"
#include "game/songs/LevelController.h"

namespace game {

std::string ListSongSelectController::RowText(const Song& song) {
    return "Week " + std::to_string(song.week) + "\n---------\n" + song.songName;
}

std::string ListSongSelectController::Description(const Song& song) {
    if (song.id == DEFAULT_SONG_ID) return Translate("Use default song!");
    // The sentence is translated with {0} still in it, so one translation serves every song; a
    // translation without {0} is returned as it is.
    std::string text =
        Translate("The music of song <color=#FF9800>{0}</color> will be used for any other songs!");
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, song.songName);
    return text;
}

void ListSongSelectController::BuildRows() {
    rowsBuilt_ = true;
    LevelController* level = LevelController::ins();
    songList = level ? level->listSong : std::vector<Song>{};
    if (songList.empty()) {
        // Nothing to copy the default row from: the list stays empty rather than inventing one.
        ENGINE_LOG_WARN("song picker: the catalogue is empty; no rows");
    } else {
        // The default row is a copy of the first song, so it shows that song's week and icon under
        // its own id and name.
        Song defaultSong = songList.front();
        defaultSong.id = DEFAULT_SONG_ID;
        defaultSong.songName = "Default Song";
        songList.insert(songList.begin(), defaultSong);
    }
    cells.clear();
    for (const Song& song : songList) {
        PickerItem item;
        item.characterModel = song.id;
        item.characterName = song.songName;
        item.characterDescription = Description(song);
        item.text = RowText(song);
        item.icon = SongIconSprite(song.opCharacterIcon);
        cells.push_back(std::move(item));
    }
    selectedSongId =
        engine::store::PreferenceStore::Default().GetString(selectId + "InUseCharacter", DEFAULT_SONG_ID);
    if (engine::ui::Text* t = guideText.Get()) t->SetText("");
}

void ListSongSelectController::OnEnable() {
    if (!rowsBuilt_) BuildRows();
    if (engine::ui::RecyclingList* list = scroller.Get(); list && isInitialized) list->ReloadData();
    CharacterSelect::OnEnable();
}

void ListSongSelectController::InitList() {
    isInitialized = true;
    if (!rowsBuilt_) BuildRows();
    InitListSteps();
}

void ListSongSelectController::UpdateStateCell(int index) {
    if (index < 0 || index >= static_cast<int>(cells.size())) return;
    PickerItem& item = cells[static_cast<std::size_t>(index)];
    item.isLock = !IsUnlocked(item.characterModel);
    // With nothing stored, the default row counts as in use.
    item.isInUse = engine::store::PreferenceStore::Default().GetString(
                       selectId + "InUseCharacter", DEFAULT_SONG_ID) == item.characterModel;
    item.isSelect = selectedSongId == item.characterModel;
    // The item's flags are set even when the list gives no view for this row.
    if (engine::ui::RecyclingList* list = scroller.Get())
        if (auto* view = dynamic_cast<CharacterSelectCell*>(list->GetCellAtRow(index)))
            view->UpdateStatus(item.isLock, item.isSelect, item.isInUse);
    if (item.isInUse && currentCell < 0) {
        currentCell = index;
        if (isFirstSelection) {
            // Cleared first, so a refresh that happens inside OnCellClick or UseCell cannot click
            // the row again.
            isFirstSelection = false;
            OnCellClick(index);
            UseCell(index);
        }
    }
}

engine::Routine ListSongSelectController::ShowCellRoutine(int index) {
    currentCell = index;
    // Set before the two refreshes, which compare against it: going from row 2 to row 5 unmarks 2
    // and marks 5.
    selectedSongId = cells[static_cast<std::size_t>(index)].characterModel;
    if (lastCellSelected >= 0) UpdateStateCell(lastCellSelected);
    UpdateStateCell(index);
    const PickerItem& item = cells[static_cast<std::size_t>(index)];
    SetButtons(item, true);
    if (engine::ui::Text* t = tCoinNumber.Get()) t->SetText(std::to_string(item.coin));
    if (engine::ui::Text* t = tName.Get()) t->SetText(item.characterName);
    if (engine::ui::Text* t = tDescription.Get()) t->SetText(item.characterDescription);
    // Updated last, because until here it names the row being left.
    lastCellSelected = index;
    co_await engine::NextFrame{};
}

} // namespace game
