/*
 * Fills a song card whose lock depends on the card's game mode, takes the ad watches that open the
 * song, and starts it. The watch counts and the unlock live in PlayerDataStore, keyed by mode and
 * song, while adsLeft and unlocked hold the card's own copy. A watch is counted the same way
 * whether it comes from automatic play or from a rewarded ad; only what follows differs.
 */
#include "game/modes/charactertest/CharacterTestSongUIV2.h"

#include "engine/debug/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/core/analytics/AnalyticsEventNames.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/selection/CharacterTestSongUIUnlock.h"
#include "game/selection/songs/ListSongController.h"
#include "game/songs/LevelController.h"

namespace game {

void CharacterTestSongUIV2::SetInfo(const std::string& numberText, const Song& value, int stars,
                                    int /*adsRemaining*/, bool favourite, bool /*isUnlocked*/,
                                    int /*totalAds*/, ListSongController* list) {
    const CharacterTestSongLock lock = WorkOutCharacterTestSongLock(
        value, [&] { return PlayerDataStore::IsSongUnlockedInMode(gameMode, value); },
        [&] { return PlayerDataStore::GetAdsSongWatchCount(gameMode, value.id); });
    // Both fields are set before the base call, which takes its lock values from them rather than
    // from the caller's arguments.
    unlocked = lock.unlocked;
    adsLeft = lock.adsLeft;
    SongUI::SetInfo(numberText, value, stars, adsLeft, favourite, unlocked, lock.adsTotal, list);
}

// The count is stored before the remainder is returned, so progress is kept even while the song
// stays locked. With 3 ads needed and 1 watched, it stores 2 and returns 3 - 1 - 1 = 1.
int CharacterTestSongUIV2::CountWatch() {
    const int watched = PlayerDataStore::GetAdsSongWatchCount(gameMode, songID);
    PlayerDataStore::SetAdsSongWatchCount(gameMode, songID, watched + 1);
    return totalNumAdsToUnlock - watched - 1;
}

void CharacterTestSongUIV2::Unlock() {
    PlayerDataStore::SetSongUnlockedInMode(gameMode, songID, 1);
}

void CharacterTestSongUIV2::ShowUnlockAd() {
    if (GameConfig::IS_AUTO_PLAY) {
        // No ad is shown here. A watch that does not finish the unlock goes straight on to
        // PlayStep, and one that does reloads the current tab.
        if (!ApplyCharacterTestWatch(*this, CountWatch(), adsLeft, unlocked, [this] { Unlock(); }))
            PlayStep();
        else if (ListSongController* list = listSongController.Get())
            list->loadListSong(list->currentTab, true);
        return;
    }
    ShowCharacterTestUnlockAd(*this);
}

void CharacterTestSongUIV2::OnUnlockAdWatched() {
    if (ApplyCharacterTestWatch(*this, CountWatch(), adsLeft, unlocked, [this] { Unlock(); }))
        ShowTranslatedToast("text_3003", "Unlocked successfully");
    PlayStep();
    AnalyticsHub::Instance().GameEvents().LogDesignEvent(AnalyticsEventNames::ShootingWatchAds(songID));
}

void CharacterTestSongUIV2::OnUnlockAdFailed() {
    ReportNoCharacterTestUnlockAd();
}

void CharacterTestSongUIV2::StartSelectedSong() {
    BeginCharacterTestSong(*this, GameDifficulty::hard);
    ENGINE_LOG_INFO("character test V2: start '{}' on hard", songID);
    StartCoroutine(StartRoutine());
    AnalyticsHub::Instance().GameEvents().LogDesignEvent(AnalyticsEventNames::ShootingPlaySong(songID));
}

void CharacterTestSongUIV2::LoadGameScene() {
    // The mode is set before the load starts, so it is already in place when the game scene comes
    // up.
    LevelController::Instance()->SetGameMode(gameMode);
    // The scene load outlives the card.
    engine::RoutineScheduler::Instance().StartDetached(
        LoadSceneWithProgressCor(SceneNames::SCENE_GAME_CHARACTER_TEST_V2));
}

} // namespace game
