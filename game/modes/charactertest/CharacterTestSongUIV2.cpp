#include "game/modes/charactertest/CharacterTestSongUIV2.h"

#include "engine/debug/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/core/analytics/AnalyticsEventNames.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/stores/GameStatic.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/selection/pickers/SwapCharacterSelect.h"
#include "game/selection/songs/ListSongController.h"
#include "game/songs/LevelController.h"

#include <algorithm>

namespace game {

void CharacterTestSongUIV2::SetInfo(const std::string& numberText, const Song& value, int stars,
                                    int /*adsRemaining*/, bool favourite, bool /*isUnlocked*/,
                                    int /*totalAds*/, ListSongController* list) {
    int adsTotal = value.costAds;
    unlocked = true;
    if (!value.IsOnline || value.costAds != 0) {
        unlocked = PlayerDataStore::IsSongUnlockedInMode(gameMode, value);
        if (!value.IsOnline) adsTotal = GameConfig::NUM_ADS_TO_UNLOCK_SONG;
    }
    // A negative count from the remote values is no debt of ads.
    adsLeft =
        value.unlock ? 0 : std::max(0, adsTotal - PlayerDataStore::GetAdsSongWatchCount(gameMode, value.id));
    SongUI::SetInfo(numberText, value, stars, adsLeft, favourite, unlocked, adsTotal, list);
}

int CharacterTestSongUIV2::CountWatch() {
    const int watched = PlayerDataStore::GetAdsSongWatchCount(gameMode, songID);
    PlayerDataStore::SetAdsSongWatchCount(gameMode, songID, watched + 1);
    return totalNumAdsToUnlock - watched - 1;
}

void CharacterTestSongUIV2::Unlock() {
    PlayerDataStore::SetSongUnlockedInMode(gameMode, songID, 1);
    GameStatic::setLastSongsUnlock(songID);
    GameStatic::countTotalNumberSongUnlock();
}

void CharacterTestSongUIV2::ShowUnlockAd() {
    if (GameConfig::IS_AUTO_PLAY) {
        const int left = CountWatch();
        adsLeft = std::max(0, left);
        if (left > 0) {
            UpdateLockState(false, left);
            PlayStep();
        } else {
            Unlock();
            unlocked = true;
            UpdateLockState(true, left);
            if (ListSongController* list = listSongController.Get())
                list->loadListSong(list->currentTab, true);
        }
        return;
    }
    engine::Ref<CharacterTestSongUIV2> self(this);
    AdsManager::Instance().ShowRewardedAd(
        [self] {
            if (self) self->OnUnlockAdWatched();
        },
        [self] {
            if (self) self->OnUnlockAdFailed();
        },
        {}, true);
}

void CharacterTestSongUIV2::OnUnlockAdWatched() {
    const int left = CountWatch();
    adsLeft = std::max(0, left);
    if (left > 0) {
        UpdateLockState(false, left);
    } else {
        Unlock();
        unlocked = true;
        UpdateLockState(true, left);
        ShowTranslatedToast("text_3003", "Unlocked successfully");
    }
    PlayStep();
    AnalyticsHub::Instance().GameEvents().LogDesignEvent(AnalyticsEventNames::ShootingWatchAds(songID));
}

void CharacterTestSongUIV2::OnUnlockAdFailed() {
    ENGINE_LOG_INFO("No ads avaiable now");
    SceneLoading::Instance()->EndLoading();
    ShowTranslatedToast("text_3001", "No ads or network is not available, please try again later");
}

void CharacterTestSongUIV2::StartSelectedSong() {
    LevelController* level = LevelController::Instance();
    level->gameDifficultMode = GameDifficulty::hard;
    level->isSwapCharacter = swapCharacterSelect && swapCharacterSelect->isSwapCharacter;
    level->StartGame(gameMode, songID, false);
    ENGINE_LOG_INFO("character test V2: start '{}' on hard", songID);
    AudioManager2::Instance()->StopBGM();
    AudioManager2::Instance()->PlaySFX("confirmMenu");
    SceneLoading::Instance()->StartLoading();
    StartCoroutine(StartRoutine());
    AnalyticsHub::Instance().GameEvents().LogDesignEvent(AnalyticsEventNames::ShootingPlaySong(songID));
}

void CharacterTestSongUIV2::LoadGameScene() {
    LevelController::Instance()->SetGameMode(gameMode);
    // The scene load outlives the card.
    engine::RoutineScheduler::Instance().StartDetached(
        LoadSceneWithProgressCor(SceneNames::SCENE_GAME_CHARACTER_TEST_V2));
}

} // namespace game
