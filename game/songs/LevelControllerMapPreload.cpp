// LevelController: the preload of the stage of the current week's first song, for the week
// selection; the game scene takes the preloaded stage instead of loading it again.

#include "engine/core/GameObject.h"
#include "engine/debug/Log.h"
#include "engine/res/Template.h"
#include "game/core/audio/AudioManager2.h"
#include "game/songs/LevelController.h"
#include "game/songs/MapData.h"
#include "game/songs/MapPreload.h"

namespace game {

void LevelController::PlayPreloadedMusic() {
    engine::GameObject* stageObject = MapPreload::mapPreload.Get();
    MapData* stage = stageObject ? stageObject->GetComponent<MapData>() : nullptr;
    if (!stage || !stage->musicInst) return;
    if (!isWeekSelectionActive || !isWeekSelectionActive()) return;
    AudioManager2::Instance()->PlayBGMusicTemp(stage->musicInst, true);
}

void LevelController::LoadMapData(bool isPlayBgMusic, std::function<void(bool)> callback) {
    auto report = [&callback](bool loaded) {
        if (callback) callback(loaded);
    };
    const std::vector<Song> songs = GetWeekSong(currentWeek);
    if (songs.empty()) {
        report(true);
        return;
    }
    const Song& first = songs.front();
    if (first.id == MapPreload::mapPreloadId && MapPreload::mapPreload) {
        if (isPlayBgMusic) PlayPreloadedMusic();
        report(true);
        return;
    }
    if (mapPreloadRoutine) StopCoroutine(mapPreloadRoutine);
    MapPreload::mapPreload.Reset();
    MapPreload::mapPreloadId.clear();
    mapPreloadTemplate_.reset();
    mapPreloadRoutine = StartCoroutine(PreloadMapRoutine(first, isPlayBgMusic, std::move(callback)));
}

engine::Routine LevelController::PreloadMapRoutine(Song song, bool isPlayBgMusic,
                                                   std::function<void(bool)> callback) {
    auto report = [&callback](bool loaded) {
        if (callback) callback(loaded);
    };
    co_await engine::Seconds{1.0};
    if (!song.isIncludeInBuild) {
        report(false);
        co_return;
    }
    // As a background load would, the stage arrives on a later frame than the one that asks.
    co_await engine::NextFrame{};
    std::shared_ptr<engine::res::Template> stage = MapData::LoadTemplate(song.id);
    if (!stage || !stage->root() || !stage->GetComponent<MapData>()) {
        ENGINE_LOG_WARN("the stage of {} cannot be preloaded", song.id);
        report(false);
        co_return;
    }
    // The clips are decoded now, so that the game's copy of the stage finds them ready.
    stage->GetComponent<MapData>()->ResolveStageData();
    mapPreloadTemplate_ = stage;
    MapPreload::mapPreload = stage->root();
    MapPreload::mapPreloadId = song.id;
    if (isPlayBgMusic) PlayPreloadedMusic();
    report(true);
}

} // namespace game
