#include "game/selection/CharacterTestSongUI.h"

#include "engine/debug/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/core/analytics/AnalyticsEventNames.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/records/CharacterTestScoreKey.h"
#include "game/core/stores/GameStatic.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/TextTranslator.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/presentation/widgets/HighScore.h"
#include "game/selection/pickers/SwapCharacterSelect.h"
#include "game/selection/songs/ListSongController.h"
#include "game/selection/songs/SelectMode.h"
#include "game/selection/songs/TabHeader.h"
#include "game/songs/LevelController.h"

#include <algorithm>

namespace game {

std::string CharacterTestSongUI::InfoText(int stars) const {
    if (unlocked) return std::to_string(stars) + " stars";
    return "x" + std::to_string(adsLeft);
}

void CharacterTestSongUI::SetInfo(const std::string& numberText, const Song& value, int stars,
                                  int /*adsRemaining*/, bool favourite, bool /*isUnlocked*/, int /*totalAds*/,
                                  ListSongController* list) {
    const std::string& characterId = characterData.characterID;
    int adsTotal = value.costAds;
    unlocked = true;
    if (!value.IsOnline || value.costAds != 0) {
        unlocked = PlayerDataStore::IsCharacterTestSongUnlocked(value.id, characterId);
        if (!value.IsOnline) adsTotal = GameConfig::NUM_ADS_TO_UNLOCK_SONG;
    }
    // A negative count from the remote values is no debt of ads.
    adsLeft =
        value.unlock
            ? 0
            : std::max(0, adsTotal - PlayerDataStore::GetCharacterTestAdsSongCount(value.id, characterId));
    stars_ = stars;
    SongUI::SetInfo(numberText, value, stars, adsLeft, favourite, unlocked, adsTotal, list);
    // The test's best is kept per character and song.
    if (HighScore* best = highScore.Get())
        best->RefreshInfo(GameMode::CharacterTest, CharacterTestScoreKey(characterId, value.id));
    if (favoriteStar) favoriteStar->gameObject()->SetActive(false);
    if (engine::ui::Text* info = txtInfo.Get()) info->SetText(InfoText(stars));
}

int CharacterTestSongUI::CountWatch() {
    const std::string& characterId = characterData.characterID;
    const int watched = PlayerDataStore::GetCharacterTestAdsSongCount(songID, characterId);
    PlayerDataStore::SetCharacterTestAdsSongCount(songID, characterId, watched + 1);
    return totalNumAdsToUnlock - watched - 1;
}

void CharacterTestSongUI::Unlock() {
    PlayerDataStore::SetCharacterTestSongUnlocked(songID, characterData.characterID, 1);
    GameStatic::setLastSongsUnlock(songID);
    GameStatic::countTotalNumberSongUnlock();
}

void CharacterTestSongUI::ShowUnlockAd() {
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
        if (engine::ui::Text* info = txtInfo.Get()) info->SetText(InfoText(stars_));
        return;
    }
    engine::Ref<CharacterTestSongUI> self(this);
    AdsManager::Instance().ShowRewardedAd(
        [self] {
            if (self) self->OnUnlockAdWatched();
        },
        [self] {
            if (self) self->OnUnlockAdFailed();
        },
        {}, true);
}

void CharacterTestSongUI::OnUnlockAdWatched() {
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
    if (engine::ui::Text* info = txtInfo.Get()) info->SetText(InfoText(stars_));
    PlayStep();
    AnalyticsHub::Instance().GameEvents().LogDesignEvent(
        AnalyticsEventNames::CharacterTestWatchAds(characterData.characterID, songID));
}

void CharacterTestSongUI::OnUnlockAdFailed() {
    ENGINE_LOG_INFO("No ads avaiable now");
    SceneLoading::Instance()->EndLoading();
    ShowTranslatedToast("text_3001", "No ads or network is not available, please try again later");
}

void CharacterTestSongUI::StartSelectedSong() {
    LevelController* level = LevelController::Instance();
    if (selectMode) level->gameDifficultMode = selectMode->currentDifficultMode;
    level->isSwapCharacter = swapCharacterSelect && swapCharacterSelect->isSwapCharacter;
    level->StartGame(gameMode, songID, false);
    ENGINE_LOG_INFO("character test: start '{}' for '{}'", songID, characterData.characterID);
    AudioManager2::Instance()->StopBGM();
    AudioManager2::Instance()->PlaySFX("confirmMenu");
    SceneLoading::Instance()->StartLoading();
    StartCoroutine(StartRoutine());
    AnalyticsHub::Instance().GameEvents().LogDesignEvent(AnalyticsEventNames::CharacterTestPlaySong(songID));
}

void CharacterTestSongUI::LoadGameScene() {
    LevelController::Instance()->SetGameMode(gameMode);
    // The scene load outlives the card.
    engine::RoutineScheduler::Instance().StartDetached(
        LoadSceneWithProgressCor(SceneNames::SCENE_GAME_CHARACTER_TEST));
}

} // namespace game
