/*
 * Turns songs into picker items and feeds them to a picker, the default stage first and then the
 * songs marked isSelectBackground. LoadCells is shared: MapSelect awaits it for its own cells, and
 * LoadRoutine here runs it for BGSelect. Either way the picker's old cells are dropped before the
 * new ones go in.
 */
#include "game/selection/MapSelectListLoad.h"

#include "game/selection/CharacterSelect.h"
#include "game/songs/LevelController.h"
#include "game/songs/SongData.h"

namespace game {

std::string SongIconSprite(const std::string& icon) {
    if (icon.empty() || icon.find('/') != std::string::npos) return icon;
    // A bare name such as icon_opponent becomes sprites/healthbar/icon_opponent.png.
    return "sprites/healthbar/" + icon + ".png";
}

Song DefaultMapSong() {
    Song song;
    song.id = DEFAULT_MAP_ID;
    song.singer = "Default Map";
    song.opCharacterIcon = "sprites/stages/default_icon.png";
    return song;
}

PickerItem MapSelectItem(const Song& song) {
    PickerItem item;
    item.characterModel = song.id;
    item.characterName = song.singer;
    item.text = song.singer + "\n-----------\n" + song.songName;
    item.icon = SongIconSprite(song.opCharacterIcon);
    return item;
}

void MapSelectListLoad::Start() {
    if (isLoaded) return;
    isLoaded = true;
    StartCoroutine(LoadRoutine());
}

engine::Routine MapSelectListLoad::LoadRoutine() {
    co_await LoadCells(BGSelect);
    // A cell chosen while the list was filling is kept.
    CharacterSelect* list = BGSelect.Get();
    if (list && list->lastCellSelected < 0) list->OnSelectLastCell();
}

engine::Routine MapSelectListLoad::LoadCells(engine::Ref<CharacterSelect> list) {
    if (!list) co_return;
    list->cells.clear();
    list->cells.push_back(MapSelectItem(DefaultMapSong()));
    LevelController* level = LevelController::ins();
    // A copy: the catalogue may be replaced while the steps pass.
    const std::vector<Song> songs =
        level && level->songData ? level->songData->listSong : std::vector<Song>{};
    for (const Song& song : songs) {
        if (song.isSelectBackground) {
            // The picker is looked up again after each step, because it may have been destroyed
            // meanwhile.
            CharacterSelect* l = list.Get();
            if (!l) co_return;
            l->cells.push_back(MapSelectItem(song));
            l->UpdateStateCell(static_cast<int>(l->cells.size()) - 1);
        }
        // Waits for skipped songs too, so 100 catalogue songs take 100 fixed steps.
        co_await engine::FixedStep{};
    }
}

} // namespace game
