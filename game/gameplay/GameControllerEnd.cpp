// GameController: end of song, results and the match record
//   End of song   EndSong, FinishSongFlow, WinGame
//   Results       GoToResultScreen, FillResultData, AwardSongCoinBonus, ComputeCoinBonus, RollGachaRewards
//   Record        CreateMatchRecorder, SaveMatchRecord, SubmitMatchRecord, FinishGameRecord,
//                 PushSongFinishedActivity

#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/time/WallClock.h"
#include "game/core/activity/GameActivityCenter.h"
#include "game/core/activity/MatchResultActivity.h"
#include "game/core/activity/SongFinishedActivity.h"
#include "game/core/analytics/GameLog.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/GameModeTable.h"
#include "game/core/records/GachaMasterCollection.h"
#include "game/core/services/GameClock.h"
#include "game/core/settings/OutputDevice.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/DataTransaction.h"
#include "game/gameplay/FirstSongDialog.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/presentation/skins/SelectedCharacterResource.h"
#include "game/songs/LevelController.h"

#include <algorithm>

namespace game {

// ---------------------------------------------------------------------------------------------
// End of song

void GameController::EndSong() {
    // The order below matters: the level ends and takes the score first, then any dialog joins the
    // stage's end animations, and only then is it decided whether there is anything to play before
    // the results.
    gameState = GameState::PRE_GAME_OVER;
    if (MusicController* music = musicController.Get()) music->PauseMusic();
    LevelController* level = LevelController::Instance();
    level->EndSong();
    // A win hands the score to the level here. A loss does the same in gameOver, so the shared
    // results code does not add it again.
    level->AddScore(score);
    FocusCharacter(nullptr);
    GameLog::Log("Song end. Start bonus time");

    MapData* stage = mapData.Get();
    // The two dialogs exclude each other, so the latency hint waits for a later song when the
    // first-song dialog is taken.
    if (stage && TakeFirstSongDialog("maps/TutorialWinDialogCanvas", stage->listEndAnimation)) {
        // GoToResultScreen reads this flag and loads the home scene, so such a song fills no
        // result data and grants neither coins nor gacha items.
        returnHomeAfterSong = true;
    } else if (stage && GameConfig::ADJUST_LATENCY_ENABLE > 0 && !PlayerDataStore::IsLatencyDialogShown() &&
               OutputDevice::IsWireless() && songID != Song::TutorialId &&
               level->CanShowRecommendAdjustLatencyAudioDialog()) {
        if (auto dialog =
                engine::res::Resources::Load<engine::res::Template>("maps/TutorialAdjustLatencyAudioCanvas"))
            if (engine::GameObject* object = dialog->Instantiate(stage->transform())) {
                stage->listEndAnimation.emplace_back(object);
                // Marked only once the dialog object exists: if the load or the instantiation
                // fails, the hint can still come up after another song.
                PlayerDataStore::SetLatencyDialogShown(1);
            }
    }

    // Tested after the dialogs, because a dialog may be the only entry in the list.
    if (!stage || stage->listEndAnimation.empty()) {
        FinishSongFlow();
        return;
    }
    isAnimationDone = false;
    playingAnimations = stage->listEndAnimation;
    // While this routine is held, RefreshHudVisibility leaves the HUD alone.
    animationRoutine = StartCoroutine(PlayEndAnimationsCor());
}

void GameController::FinishSongFlow() {
    AudioManager2* audio = AudioManager2::Instance();
    audio->StopBGM();
    isAnimationDone = true;
    // Old background music is stopped before this track starts, and a stage without a track of its
    // own stays silent here.
    if (MapData* stage = mapData.Get(); stage && stage->musicInst)
        audio->PlayBGMusicTemp(stage->musicInst, true);
    ScoreMultiplierState::ResetMultipliers();
    WinGame();
}

void GameController::WinGame() {
    GoToResultScreen(GameResultType::WIN);
}

// ---------------------------------------------------------------------------------------------
// Results

void GameController::GoToResultScreen(GameResultType result) {
    if (returnHomeAfterSong) {
        LoadScene(SCENE_HOME);
        return;
    }
    // Must run before the scene is loaded, since the result screen gets its figures from the
    // DataTransaction filled here.
    FillResultData(result);
    const LevelController* level = LevelController::ins();
    const GameModeInfo* mode = level ? GameModeTable::Find(level->gameMode) : nullptr;
    // With no level, or a mode the table does not know, the general result scene is used.
    LoadScene(mode ? mode->resultScene.Name() : SCENE_GAME_RESULT());
}

void GameController::FillResultData(GameResultType result) {
    SaveMatchRecord();
    // SaveMatchRecord leaves IsWin alone, so it is set here from the actual result.
    matchRecorder->IsWin = result == GameResultType::WIN;
    DataTransaction* hand = DataTransaction::Instance();
    hand->perfectCount = perfectCount;
    hand->goodCount = goodCount;
    hand->coolCount = coolCount;
    hand->badCount = badCount;
    hand->missCount = missCount;
    // Example: 3 PERFECT, 5 GOOD, 1 BAD and 1 miss earn 12 + 15 + 1 = 28 of 40 quarters, which
    // gives 70.0.
    hand->gameAccuracy = GetAccuracy();
    // For the same ten notes, with ten player boxes passed, this is (40000 - 4 * 7000 - 3000) /
    // 200 = 45. The result stays between 1 and 99.
    hand->topPercent = GetTopPercent();
    hand->matchRecorder = matchRecorder;
    hand->gameResult = result;
    LevelController* level = LevelController::ins();
    hand->isBotPlay = level && level->isBotPlay;
    // The record is written whole every game: a step that does not run must not leave an earlier
    // game's coins or items on the result screen.
    hand->coinBonus = 0;
    hand->xCoinTimes = 1;
    hand->listGachaItemRewards.clear();
    AwardSongCoinBonus(result);
}

void GameController::AwardSongCoinBonus(GameResultType result) {
    // Leaving here also skips the gacha roll at the end of this method, so with coins switched off
    // a win grants no items either.
    if (GameConfig::IS_COIN_SYSTEM_ENABLED == 0) return;
    DataTransaction* hand = DataTransaction::Instance();
    LevelController* level = LevelController::ins();
    if (level && level->isBotPlay) {
        hand->coinBonus = 0;
        return;
    }
    // The record tells what the balance really gained: a song never takes coins, and a grant the
    // balance cannot hold whole is reported as far as it went.
    const int bonus = ComputeCoinBonus(result);
    const int before = PlayerDataStore::GetPlayerCoin();
    if (bonus > 0) PlayerDataStore::AddPlayerCoin(bonus);
    // Example: if the store stops at 1000, a balance of 980 with a bonus of 50 is recorded as 20.
    hand->coinBonus = PlayerDataStore::GetPlayerCoin() - before;
    RollGachaRewards(result);
}

// Besides returning the bonus, this writes the hero's multiplier to the DataTransaction. A win
// worth 20 with a multiplier of 3 returns 60; a loss returns 0 but still records the 3.
int GameController::ComputeCoinBonus(GameResultType result) {
    DataTransaction* hand = DataTransaction::Instance();
    hand->xCoinTimes = 1;
    int bonus = 0;
    if (result == GameResultType::WIN) {
        LevelController* level = LevelController::ins();
        if (const Song* song = level ? level->GetCurrentSong() : nullptr) {
            bonus = song->GetCoinBonus(level->gameDifficultMode);
            // -1 marks a song without a bonus of its own. It has to be replaced before the
            // multiplication, which would turn it into another number; a bonus of 0 is kept as 0.
            if (bonus == -1) bonus = GameConfig::COIN_BONUS_DEFAULT;
        }
    }
    if (std::shared_ptr<SelectedCharacter> hero = SelectedCharacterResource::Instance()->Hero()) {
        hand->xCoinTimes = hero->GetCoinMultiplier();
        bonus *= hand->xCoinTimes;
    }
    return bonus;
}

void GameController::RollGachaRewards(GameResultType result) {
    DataTransaction* hand = DataTransaction::Instance();
    // Cleared ahead of the checks, so that a loss or a missing table leaves an empty list.
    hand->listGachaItemRewards.clear();
    LevelController* level = LevelController::ins();
    // The first song of the list never grants gacha items.
    if (result != GameResultType::WIN || GameConfig::GACHA_SYSTEM_ENABLE < 1 || !level ||
        level->currentSongId < 1)
        return;
    auto table = GachaMasterCollection::LoadPackaged();
    if (!table) return;
    // Counts from 1 to MAX_GACHA_ITEM_ROLL - 1; a configured bound below 2 still grants one.
    const int upper = std::max(GameConfig::MAX_GACHA_ITEM_ROLL, 2);
    for (const GachaMaster& gacha : table->GetAvailableGachaMasters(GameClock::GetNow())) {
        const int count = engine::Random::Global().Range(1, upper);
        PlayerDataStore::AddGachaItemCount(gacha.itemRequireId, count);
        // The count shown is the one just added to the player's data, so both must come from the
        // same roll.
        hand->listGachaItemRewards.push_back({gacha.itemRequireId, gacha.itemRequireIcon, count});
    }
}

// ---------------------------------------------------------------------------------------------
// Record

std::shared_ptr<MatchRecorder> GameController::CreateMatchRecorder(const std::string& songId, int week,
                                                                   const std::string& weekId,
                                                                   int difficulty) {
    auto record = std::make_shared<MatchRecorder>();
    record->SongId = songId;
    record->Week = week;
    record->WeekId = weekId;
    // The cast checks nothing: the caller has to pass a number that is a valid GameDifficulty.
    record->Difficulty = static_cast<GameDifficulty>(difficulty);
    return record;
}

void GameController::SaveMatchRecord() {
    LevelController* level = LevelController::ins();
    // The recorder must have been created before any save. Saving again is fine, as every field is
    // overwritten and nothing is added up.
    MatchRecorder& record = *matchRecorder;
    // Without a level the mode and week fields keep what they held before.
    if (level) {
        record.SetMatchGameMode(level->gameMode);
        record.IsWeekCleared = level->IsClearWeek();
        record.IsTryWeek = level->IsTryWeek();
    }
    record.MissCount = missCount;
    record.Accuracy = GetAccuracy();
    record.Score = score;
    record.CoolCount = coolCount;
    record.GoodCount = goodCount;
    record.PerfectCount = perfectCount;
    record.TopPercent = GetTopPercent();
    // Each save stamps the time anew, so the date is that of the last save.
    record.PlayedDate = engine::WallClock::Now();
}

void GameController::SubmitMatchRecord() {
    SaveMatchRecord();
    // Set after the save and before the push: a record submitted this way is reported as not won,
    // whatever IsWin held.
    matchRecorder->IsWin = false;
    GameActivityCenter::Instance()->PushActivity(std::make_shared<MatchResultActivity>(matchRecorder));
}

void GameController::FinishGameRecord() {
    // Saving first gives the activity the final counts. IsWin is passed on as it stands.
    SaveMatchRecord();
    PushSongFinishedActivity();
}

void GameController::PushSongFinishedActivity() {
    ENGINE_LOG_INFO("PushFinishedGameActivity: {}", matchRecorder->ToString());
    GameActivityCenter::Instance()->PushActivity(std::make_shared<SongFinishedActivity>(matchRecorder));
}

} // namespace game
