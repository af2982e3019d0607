/*
 * Starts a song from a landscape list row. ShowTapAreaPicker hands the row to the picker, or goes
 * straight to StartPlaySong when the scene has no picker. StartPlaySong copies the row's choices
 * into the level controller, starts the level, and then begins the loading screen and the start
 * routine.
 */
#include "game/modes/landscape/GameLandscapeSongUI.h"

#include "engine/debug/Log.h"
#include "game/core/analytics/AnalyticsEventNames.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/audio/AudioManager2.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/selection/pickers/SwapCharacterSelect.h"
#include "game/selection/songs/SelectGameNoteDirection.h"
#include "game/selection/songs/SelectMode.h"
#include "game/songs/LevelController.h"

namespace game {

void GameLandscapeSongUI::ShowTapAreaPicker() {
    if (SelectTapAreaControlMode* picker = SelectTapAreaControlMode::ins.Get()) {
        picker->Show(this);
        return;
    }
    ENGINE_LOG_WARN("landscape song row: no tap-area picker in the scene; playing on the chosen area");
    StartPlaySong();
}

void GameLandscapeSongUI::StartPlaySong() {
    if (!hasSong) return;
    LevelController* level = LevelController::Instance();
    // Without a mode selector the level keeps the difficulty it already had, whereas the swap flag
    // below is written each time and falls back to false.
    if (selectMode) level->gameDifficultMode = selectMode->currentDifficultMode;
    level->isSwapCharacter = swapCharacterSelect && swapCharacterSelect->isSwapCharacter;
    // Rising notes need a direction switch set to DOWN_TO_UP; a row without the switch plays
    // falling notes.
    const bool noteUp =
        selectGameNoteDirection && selectGameNoteDirection->noteDirection == NoteDirection::DOWN_TO_UP;
    level->StartGame(noteUp ? GameMode::FreePlayNoteUpLandscape : GameMode::FreePlayLandscape, songID, false);
    ENGINE_LOG_INFO("landscape song row: start '{}' on tap area {}", songID, level->isSelectTapArea1 ? 1 : 2);
    AudioManager2::Instance()->StopBGM();
    AudioManager2::Instance()->PlaySFX("confirmMenu");
    SceneLoading::Instance()->StartLoading();
    StartCoroutine(StartRoutine());
    AnalyticsHub::Instance().GameEvents().LogDesignEvent(
        AnalyticsEventNames::FreePlayLandscapePlaySong(songID));
}

} // namespace game
