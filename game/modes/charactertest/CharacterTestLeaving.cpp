/*
 * Works out the coins of a finished character test and takes the player out of it. Leaving has two
 * parts: BeginCharacterTestLeave acts at once, and the routine waits, asks for an ad and then
 * changes the scene. Both ad callbacks hold the controller through a Ref and test it, because they
 * may run after it has gone.
 */
#include "game/modes/charactertest/CharacterTestLeaving.h"

#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/GameController.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/songs/LevelController.h"

namespace game {

engine::Routine CharacterTestLeaveCor(engine::Ref<GameController> self, std::string target) {
    co_await engine::Seconds{GameConfig::ANIMATION_DELAY};
    if (LevelController* level = LevelController::ins()) level->eventId.clear();
    AdsManager::Instance().ShowAdsAndLoading(
        true,
        [self, target](bool shown) {
            // With no ad shown the scene changes here; otherwise the change is left to the second
            // callback.
            if (self && !shown) self->ChangeScene(target);
        },
        [self, target] {
            if (self) self->ChangeScene(target);
        });
}

int CharacterTestCoinBonus(GameResultType result) {
    if (result != GameResultType::WIN) return 0;
    const LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    if (!song) return 0;
    const int bonus = song->GetCoinBonus(level->gameDifficultMode);
    // Only -1 stands for "no bonus of its own"; a song bonus of 0 is paid as 0.
    return bonus == -1 ? GameConfig::NUM_COIN_BONUS_END_SONG_CHARACTER_TEST : bonus;
}

void BeginCharacterTestLeave() {
    AudioManager2::Instance()->StopBGM();
    SceneLoading::Instance()->StartLoading();
    AdsManager::Instance().showBannerView(false);
}

} // namespace game
