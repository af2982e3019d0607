/*
 * Holds the character-test rules that need no particular card class: working out a lock, applying
 * a counted watch, preparing the level and reporting a missing ad. Storage is reached through
 * callables supplied by the caller, so nothing here knows the character's keys.
 */
#include "game/selection/CharacterTestSongUIUnlock.h"

#include "engine/debug/Log.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/records/Song.h"
#include "game/core/stores/GameStatic.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/selection/pickers/SwapCharacterSelect.h"
#include "game/selection/songs/SongUI.h"
#include "game/songs/LevelController.h"

#include <algorithm>

namespace game {

CharacterTestSongLock WorkOutCharacterTestSongLock(const Song& song,
                                                   const std::function<bool()>& storedUnlock,
                                                   const std::function<int()>& watched) {
    CharacterTestSongLock lock;
    lock.adsTotal = song.costAds;
    // An online song that costs no ads skips the stored key. A song that is not online takes its
    // total from the game config instead of its own cost.
    if (!song.IsOnline || song.costAds != 0) {
        lock.unlocked = storedUnlock();
        if (!song.IsOnline) lock.adsTotal = GameConfig::NUM_ADS_TO_UNLOCK_SONG;
    }
    // Clamped so that extra watches never show as negative: a total of 5 with 2 watched leaves 3,
    // with 7 watched 0.
    lock.adsLeft = song.unlock ? 0 : std::max(0, lock.adsTotal - watched());
    return lock;
}

bool ApplyCharacterTestWatch(SongUI& card, int left, int& adsLeft, bool& unlocked,
                             const std::function<void()>& recordUnlock) {
    // The caller has already stored the watch; left is the remainder after it and may be below
    // zero.
    adsLeft = std::max(0, left);
    if (left > 0) {
        card.UpdateLockState(false, left);
        return false;
    }
    recordUnlock();
    GameStatic::setLastSongsUnlock(card.songID);
    GameStatic::countTotalNumberSongUnlock();
    unlocked = true;
    card.UpdateLockState(true, left);
    return true;
}

void BeginCharacterTestSong(const SongUI& card, std::optional<GameDifficulty> difficulty) {
    LevelController* level = LevelController::Instance();
    if (difficulty) level->gameDifficultMode = *difficulty;
    const SwapCharacterSelect* swap = card.swapCharacterSelect.Get();
    // Assigned in both cases, so a card without a swap picker clears a value left by an earlier
    // song. Difficulty and swap are set before StartGame is called.
    level->isSwapCharacter = swap && swap->isSwapCharacter;
    level->StartGame(card.gameMode, card.songID, false);
    AudioManager2::Instance()->StopBGM();
    AudioManager2::Instance()->PlaySFX("confirmMenu");
    SceneLoading::Instance()->StartLoading();
}

void ReportNoCharacterTestUnlockAd() {
    ENGINE_LOG_INFO("No ads avaiable now");
    SceneLoading::Instance()->EndLoading();
    ShowTranslatedToast("text_3001", "No ads or network is not available, please try again later");
}

} // namespace game
