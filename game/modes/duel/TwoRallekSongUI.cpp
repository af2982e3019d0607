/*
 * Carries a duel song card from the tap to the running game. A chosen song opens the detail panel,
 * or starts directly when the scene has none, and a locked one goes through a rewarded ad that is
 * counted towards its unlock. Starting copies the player's choices into the level controller,
 * which must happen before the game is set up, and then covers the scene change with the loading
 * screen.
 */
#include "game/modes/duel/TwoRallekSongUI.h"

#include "engine/debug/Log.h"
#include "game/core/analytics/AnalyticsEventNames.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/GameStatic.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/modes/duel/TwoRallekSongUIDetail.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/selection/pickers/SwapCharacterSelect.h"
#include "game/selection/songs/ListSongController.h"
#include "game/selection/songs/SelectMode.h"
#include "game/songs/LevelController.h"

namespace game {

void TwoRallekSongUI::SetInfo(const std::string& numberText, const Song& value, int stars, int adsRemaining,
                              bool favourite, bool unlocked, int totalAds, ListSongController* list) {
    SongUI::SetInfo(numberText, value, stars, adsRemaining, favourite, unlocked, totalAds, list);
    // Hidden after the base has filled the card, so that nothing the base does to the high score
    // can bring it back.
    if (HighScore* best = highScore.Get()) best->gameObject()->SetActive(false);
}

void TwoRallekSongUI::StartSelectedSong() {
    if (TwoRallekSongUIDetail* detail = TwoRallekSongUIDetail::ins.Get()) {
        detail->Show(this);
        return;
    }
    ENGINE_LOG_WARN("duel song card: no detail panel in the scene; the duel starts with the last choice");
    StartPlaySong();
}

void TwoRallekSongUI::ShowUnlockAd() {
    if (!GameConfig::IS_AUTO_PLAY) {
        // The ad can outlast the card, for instance when the list is rebuilt, so the reward
        // callback checks the reference before using it.
        engine::Ref<TwoRallekSongUI> self(this);
        AdsManager::Instance().ShowRewardedAd(
            [self] {
                if (self) self->OnDuelAdWatched();
            },
            [] {
                ENGINE_LOG_INFO("No ads avaiable now");
                SceneLoading::Instance()->EndLoading();
                ShowTranslatedToast("text_3001",
                                    "No ads or network is not available, please try again later");
            },
            [] { SceneLoading::Instance()->EndLoading(); }, true);
        return;
    }
    // Under auto play no ad is shown and the view is simply counted. With 3 ads in total and 1
    // watched before, 3 - 1 - 1 = 1 remains: the card stays locked, shows 1 and plays. With 2
    // watched before, 0 remains and the song is unlocked.
    const int watched = PlayerDataStore::GetAdsSongWatchCount(gameMode, songID);
    PlayerDataStore::SetAdsSongWatchCount(gameMode, songID, watched + 1);
    const int remaining = totalNumAdsToUnlock - watched - 1;
    if (remaining > 0) {
        UpdateLockState(false, remaining);
        PlayStep();
        return;
    }
    PlayerDataStore::SetSongUnlockedInMode(gameMode, songID, 1);
    GameStatic::setLastSongsUnlock(songID);
    GameStatic::countTotalNumberSongUnlock();
    UpdateLockState(true, remaining);
    // The list is loaded again on its current tab, after the unlock is stored, so that the reload
    // can pick up the new state.
    if (ListSongController* list = listSongController.Get()) list->loadListSong(list->currentTab, 1);
}

void TwoRallekSongUI::OnDuelAdWatched() {
    CountUnlockAd();
    // Every watched ad plays the song once, unlocked or not.
    PlayStep();
    AnalyticsHub::Instance().GameEvents().LogDesignEvent(AnalyticsEventNames::TwoRallekWatchAds(songID));
}

void TwoRallekSongUI::StartPlaySong() {
    if (!hasSong) return;
    LevelController* level = LevelController::Instance();
    // Without a mode picker the level keeps the difficulty it already has, whereas a missing swap
    // picker resets the swap to false. Both are written before StartGame so that it sees this
    // card's choices.
    if (selectMode) level->gameDifficultMode = selectMode->currentDifficultMode;
    level->isSwapCharacter = swapCharacterSelect && swapCharacterSelect->isSwapCharacter;
    level->StartGame(gameMode, songID, false);
    ENGINE_LOG_INFO("duel song card: start '{}', player 1 on the {} side", songID,
                    level->isSelectPlayer1 ? "player" : "opponent");
    AudioManager2::Instance()->StopBGM();
    AudioManager2::Instance()->PlaySFX("confirmMenu");
    SceneLoading::Instance()->StartLoading();
    StartCoroutine(StartRoutine());
    AnalyticsHub::Instance().GameEvents().LogDesignEvent(AnalyticsEventNames::TwoRallekPlaySong(songID));
}

} // namespace game
