/*
 * Copies the row's choices into the LevelController, starts the song there, and then hands over to
 * the loading screen and the start routine.
 */
#include "game/modes/tileshop/TilesHopSongUI.h"

#include "engine/debug/Log.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/audio/AudioManager2.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/selection/pickers/SwapCharacterSelect.h"
#include "game/selection/songs/SelectMode.h"
#include "game/songs/LevelController.h"

namespace game::TilesHop {

void TilesHopSongUI::StartSelectedSong() {
    if (!hasSong) return;
    LevelController* level = LevelController::Instance();
    // Both choices are set before StartGame runs. Without a selectMode the controller keeps the
    // difficulty it had, while a missing swapCharacterSelect turns the swap off.
    if (selectMode) level->gameDifficultMode = selectMode->currentDifficultMode;
    level->isSwapCharacter = swapCharacterSelect && swapCharacterSelect->isSwapCharacter;
    level->StartGame(gameMode, songID, false);
    ENGINE_LOG_INFO("tile-hop song row: start '{}'", songID);
    AudioManager2::Instance()->StopBGM();
    AudioManager2::Instance()->PlaySFX("confirmMenu");
    SceneLoading::Instance()->StartLoading();
    StartCoroutine(StartRoutine());
    AnalyticsHub::Instance().GameEvents().LogDesignEvent("TilesHopFreePlay:PlaySong:" + songID);
}

} // namespace game::TilesHop
