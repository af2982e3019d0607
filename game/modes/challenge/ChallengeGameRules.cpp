/*
 * Free functions shared by the challenge controllers and result panels: coin payment, the progress
 * announcement, and the choice of scene to leave for. The two scene functions do more than return
 * a name, as they also store which sub-screen mode select opens next, so call them only when
 * really leaving.
 */
#include "game/modes/challenge/ChallengeGameRules.h"

#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/activity/ChallengeProgressActivity.h"
#include "game/core/activity/GameActivityCenter.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/gameplay/DataTransaction.h"
#include "game/progression/BaseChallenge.h"
#include "game/progression/achievements/ChallengeAchievement.h"
#include "game/screens/modeselect/ModeSelectController.h"
#include "game/songs/LevelController.h"

namespace game {

int ChallengeSongCoinBonus(GameResultType result) {
    // Tested first, so a lost or broken play returns 0 without logging an error when no challenge
    // is set.
    if (result != GameResultType::WIN) return 0;
    const auto& goal = BaseChallenge::PlayingChallengeAchievement;
    if (!BaseChallenge::PlayingChallenge || !goal) {
        ENGINE_LOG_ERROR("challenge game: no challenge is being played; no coins");
        return 0;
    }
    if (GameConfig::IS_AUTO_PLAY) return 0;
    // The finished song must already be in the hand-over here; the controller's Handle stores it
    // before it opens the result.
    const auto& finished = DataTransaction::Instance()->onFinishedSongActivity;
    if (!finished || !goal->CheckAchievementEvent(finished.get())) return 0;
    const LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    if (!song) return 0;
    const int bonus = song->GetCoinBonus(level->gameDifficultMode);
    // Only -1 means the song sets no bonus: a song giving 30 pays 30 and one giving 0 pays 0,
    // while -1 pays the challenge default.
    return bonus == -1 ? GameConfig::NUM_COIN_BONUS_END_SONG_CHALLENGE : bonus;
}

void PushChallengeProgress(const std::shared_ptr<MatchRecorder>& record) {
    if (record)
        GameActivityCenter::Instance()->PushActivity(std::make_shared<ChallengeProgressActivity>(record));
}

std::string ChallengeScreenScene() {
    // From mode-select version 1 on the map is mode select's sub-screen, reopened by its key.
    const std::string& scene = SceneNames::SCENE_CHALLENGE();
    if (scene == SceneNames::SCENE_MODE_SELECT())
        engine::store::PreferenceStore::Default().SetString(scene + "subScene",
                                                            ModeSelectController::SUBSCENE_CHALLENGE);
    return engine::SceneManager::IsRegistered(scene) ? scene : SceneNames::SCENE_HOME;
}

std::string ChallengeModeSelectScene() {
    const LevelController* level = LevelController::ins();
    // A non-empty event id is itself used as the scene name and wins over mode select; if no such
    // scene is registered, the player lands on the home scene.
    std::string scene = level && !level->eventId.empty() ? level->eventId : SceneNames::SCENE_MODE_SELECT();
    // Mode select reopens the sub-screen it last showed, which is the challenge map the game came
    // from: asked for mode select, the player gets its own screen.
    if (scene == SceneNames::SCENE_MODE_SELECT())
        engine::store::PreferenceStore::Default().SetString(scene + "subScene", "");
    return engine::SceneManager::IsRegistered(scene) ? scene : SceneNames::SCENE_HOME;
}

} // namespace game
