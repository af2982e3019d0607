/*
 * Runs a song card whose lock, watch count and best score belong to a pair of song and character.
 * SetInfo works out the lock from the character's stored keys and hands it to the base card. Each
 * watch then goes through CountWatch, which stores the new count, and ApplyCharacterTestWatch,
 * which updates the card and records the unlock once no ads are left. The character must be set
 * before SetInfo, as every key is built from its id.
 */
#include "game/selection/CharacterTestSongUI.h"

#include "engine/debug/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/core/analytics/AnalyticsEventNames.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/records/CharacterTestScoreKey.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/TextTranslator.h"
#include "game/presentation/widgets/HighScore.h"
#include "game/selection/CharacterTestSongUIUnlock.h"
#include "game/selection/songs/ListSongController.h"
#include "game/selection/songs/SelectMode.h"
#include "game/selection/songs/TabHeader.h"
#include "game/songs/LevelController.h"

namespace game {

std::string CharacterTestSongUI::InfoText(int stars) const {
    if (unlocked) return std::to_string(stars) + " stars";
    return "x" + std::to_string(adsLeft);
}

void CharacterTestSongUI::SetInfo(const std::string& numberText, const Song& value, int stars,
                                  int /*adsRemaining*/, bool favourite, bool /*isUnlocked*/, int /*totalAds*/,
                                  ListSongController* list) {
    const std::string& characterId = characterData.characterID;
    // The stores are passed as callables, so a key is read only when the lock rules need it.
    const CharacterTestSongLock lock = WorkOutCharacterTestSongLock(
        value, [&] { return PlayerDataStore::IsCharacterTestSongUnlocked(value.id, characterId); },
        [&] { return PlayerDataStore::GetCharacterTestAdsSongCount(value.id, characterId); });
    unlocked = lock.unlocked;
    adsLeft = lock.adsLeft;
    // Kept because the info line is written again after a watch, when the star count is no longer
    // at hand.
    stars_ = stars;
    SongUI::SetInfo(numberText, value, stars, adsLeft, favourite, unlocked, lock.adsTotal, list);
    // The test's best is kept per character and song.
    if (HighScore* best = highScore.Get())
        best->RefreshInfo(GameMode::CharacterTest, CharacterTestScoreKey(characterId, value.id));
    if (favoriteStar) favoriteStar->gameObject()->SetActive(false);
    if (engine::ui::Text* info = txtInfo.Get()) info->SetText(InfoText(stars));
}

// Stores the raised count before returning what remains. With 3 ads needed and 1 watched, it
// stores 2 and returns 1; watches beyond the total give a negative result, which
// ApplyCharacterTestWatch clamps for adsLeft.
int CharacterTestSongUI::CountWatch() {
    const std::string& characterId = characterData.characterID;
    const int watched = PlayerDataStore::GetCharacterTestAdsSongCount(songID, characterId);
    PlayerDataStore::SetCharacterTestAdsSongCount(songID, characterId, watched + 1);
    return totalNumAdsToUnlock - watched - 1;
}

void CharacterTestSongUI::Unlock() {
    PlayerDataStore::SetCharacterTestSongUnlocked(songID, characterData.characterID, 1);
}

void CharacterTestSongUI::ShowUnlockAd() {
    // Automatic play counts the watch without an ad. While ads remain it takes the next play step;
    // the watch that unlocks the song reloads the current tab's list instead.
    if (GameConfig::IS_AUTO_PLAY) {
        if (!ApplyCharacterTestWatch(*this, CountWatch(), adsLeft, unlocked, [this] { Unlock(); }))
            PlayStep();
        else if (ListSongController* list = listSongController.Get())
            list->loadListSong(list->currentTab, true);
        if (engine::ui::Text* info = txtInfo.Get()) info->SetText(InfoText(stars_));
        return;
    }
    ShowCharacterTestUnlockAd(*this);
}

void CharacterTestSongUI::OnUnlockAdWatched() {
    // CountWatch runs as an argument, so the new count is stored before the lock is updated. The
    // toast appears only on the watch that completes the unlock.
    if (ApplyCharacterTestWatch(*this, CountWatch(), adsLeft, unlocked, [this] { Unlock(); }))
        ShowTranslatedToast("text_3003", "Unlocked successfully");
    // Written after the lock update, since InfoText reads unlocked and adsLeft: the line goes from
    // "x2" to "x1", and from "x1" to the stars.
    if (engine::ui::Text* info = txtInfo.Get()) info->SetText(InfoText(stars_));
    PlayStep();
    AnalyticsHub::Instance().GameEvents().LogDesignEvent(
        AnalyticsEventNames::CharacterTestWatchAds(characterData.characterID, songID));
}

void CharacterTestSongUI::OnUnlockAdFailed() {
    ReportNoCharacterTestUnlockAd();
}

void CharacterTestSongUI::StartSelectedSong() {
    // The level is set up before the start routine runs. Without a selectMode no difficulty is
    // passed, and the level keeps the one it has.
    BeginCharacterTestSong(*this,
                           selectMode ? std::optional(selectMode->currentDifficultMode) : std::nullopt);
    ENGINE_LOG_INFO("character test: start '{}' for '{}'", songID, characterData.characterID);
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
