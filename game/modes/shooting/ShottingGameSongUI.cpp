/*
 * Starts a shooting game from a song card and lets the player open a song by watching an ad. The
 * choices made on the card are written into the shared LevelController, which the game scene reads
 * after the card is gone. A watched ad comes back through OnUnlockAdWatched, while automatic play
 * counts the view directly.
 */
#include "game/modes/shooting/ShottingGameSongUI.h"

#include "engine/debug/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/selection/pickers/SwapCharacterSelect.h"
#include "game/selection/songs/ListSongController.h"
#include "game/selection/songs/SelectMode.h"
#include "game/songs/LevelController.h"

namespace game {

void ShottingGameSongUI::StartSelectedSong() {
    if (!hasSong) return;
    LevelController* level = LevelController::Instance();
    // The difficulty and the character swap are stored before StartGame, so they are in place when
    // it runs. Without a mode picker the earlier difficulty stays.
    if (selectMode) level->gameDifficultMode = selectMode->currentDifficultMode;
    level->isSwapCharacter = swapCharacterSelect && swapCharacterSelect->isSwapCharacter;
    level->StartGame(gameMode, songID, false);
    ENGINE_LOG_INFO("shooting song card: start '{}'", songID);
    AudioManager2::Instance()->StopBGM();
    AudioManager2::Instance()->PlaySFX("confirmMenu");
    SceneLoading::Instance()->StartLoading();
    StartCoroutine(StartRoutine());
    AnalyticsHub::Instance().GameEvents().LogDesignEvent(PLAY_EVENT_PREFIX + songID);
}

void ShottingGameSongUI::LoadGameScene() {
    LevelController::Instance()->gameMode = gameMode;
    // Runs on the scheduler and not on this component, so the load does not depend on the card
    // staying alive.
    engine::RoutineScheduler::Instance().StartDetached(
        LoadSceneWithProgressCor(SceneNames::SCENE_GAME_SHOTTING_GAME));
}

void ShottingGameSongUI::ShowUnlockAd() {
    // Automatic play (a test or demo run) counts the view at once, quietly: no ad, no toast, no
    // event. An unlock reloads the list's tab, which shows the song among the open ones. The
    // cover a stage download put up has no ad to end it.
    if (GameConfig::IS_AUTO_PLAY) {
        if (SceneLoading::Instance()->IsShown()) SceneLoading::Instance()->EndLoading();
        // A view that does not yet open the song leaves the list as it is.
        if (!CountUnlockAd(false)) return;
        if (ListSongController* list = listSongController.Get()) list->loadListSong(list->currentTab, 1);
        return;
    }
    engine::Ref<ShottingGameSongUI> self(this);
    // Both ways of getting no reward take down the loading cover; only the first also shows a
    // message.
    AdsManager::Instance().ShowRewardedAd(
        [self] {
            if (self) self->OnUnlockAdWatched();
        },
        [] {
            ENGINE_LOG_INFO("No ads avaiable now");
            SceneLoading::Instance()->EndLoading();
            ShowTranslatedToast("text_3001", "No ads or network is not available, please try again later");
        },
        [] { SceneLoading::Instance()->EndLoading(); }, true);
}

void ShottingGameSongUI::OnUnlockAdWatched() {
    CountUnlockAd();
    AnalyticsHub::Instance().GameEvents().LogDesignEvent(AD_EVENT_PREFIX + songID);
}

} // namespace game
