// A challenge requirement played with the gun, through the challenge road and the real
// "GameChallengeShooting" scene: the mode reads Challenge once the scene has started, notes the
// sight lets pass break a miss requirement, and the first end of play decides the result.

#include "GameSceneFixture.h"
#include "engine/core/SceneManager.h"
#include "game/core/activity/ChallengeBrokenActivity.h"
#include "game/core/activity/GameActivityCenter.h"
#include "game/core/activity/SongFinishedActivity.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/gameplay/DataTransaction.h"
#include "game/modes/shooting/ShootingChallengeGameController.h"
#include "game/progression/BaseChallenge.h"
#include "game/progression/challenges/ChallengeRoadMap.h"
#include "game/songs/LevelController.h"

#include <gtest/gtest.h>
#include <string>

namespace game::test {
namespace {

// Holds the road that supplies the playing challenge, so that the challenge's objects stay alive
// for as long as the game under test uses them.
class ShootingChallengeTest : public GameSceneTest {
protected:
    // The playing challenge is static state and is cleared before the road it came from is
    // released; the next test then starts without one.
    void TearDown() override {
        BaseChallenge::SetPlayingChallenge(nullptr, nullptr);
        map_.reset();
        GameSceneTest::TearDown();
    }
    void PlayMissChallenge() {
        FixtureSong song;
        for (int i = 0; i < 6; ++i) song.notes.push_back({1000 + 500 * i, i % 4});
        song.seconds = 5.0;
        WriteSong(song);
        // The song id in the filter has to match the fixture's song, or the requirement would not
        // apply to what is played.
        map_ = ChallengeRoadMap::FromJsonText(R"({"challenges": [{"id": "c1", "challengeAchievements": [
            {"id": "goal", "title": "Goal", "songFilter": {"targetSpecificSong": true, "songId": "gc-fixture"},
             "filters": [{"type": "MissFilter", "totalMiss": 3, "compareModes": 1}]}]}]})");
        ASSERT_TRUE(map_ && map_->start);
        BaseChallenge::SetPlayingChallenge(map_->start, map_->start->challengeAchievements.front());
        // StartSong is told Challenge, and this field says which kind of play the challenge uses;
        // together they lead to the shooting scene asserted below. Both this and the playing
        // challenge are set before the start.
        LevelController::Instance()->gameModeChallenge = GameMode::FreePlayShottingGame;
        StartSong(GameDifficulty::normal, GameMode::Challenge);
        ASSERT_EQ(ActiveScene(), SceneNames::SCENE_GAME_CHALLENGE_SHOOTING_GAME);
        ASSERT_TRUE(RunUntilPlaying());
        ASSERT_NE(Shooting(), nullptr);
    }
    ShootingChallengeGameController* Shooting() const {
        // Null when there is no controller or it is of another class, so the assert in
        // PlayMissChallenge also checks the type.
        return dynamic_cast<ShootingChallengeGameController*>(Controller());
    }
    bool RunUntilResult(int frames = 1500) {
        return RunUntil([this] { return ActiveScene() == SceneNames::SCENE_CHALLENGE_GAME_RESULT; }, frames);
    }
    std::shared_ptr<ChallengeRoadMap> map_;
};

TEST_F(ShootingChallengeTest, NotesTheSightLetsPassBreakAMissRequirement) {
    PlayMissChallenge();
    EXPECT_EQ(LevelController::Instance()->gameMode, GameMode::Challenge);
    EXPECT_NE(Shooting()->gun.Get(), nullptr);
    EXPECT_FLOAT_EQ(Shooting()->LeaveWait(), GameConfig::ANIMATION_DELAY);
    ASSERT_TRUE(RunUntilResult());
    EXPECT_EQ(DataTransaction::Instance()->gameResult, GameResultType::CHALLENGE_BROKEN);
    // Nothing aims or fires, so the notes at 1000, 1500 and 2000 ms go by and the third miss ends
    // play. The other three of the six are not counted.
    EXPECT_EQ(DataTransaction::Instance()->missCount, 3);
}

TEST_F(ShootingChallengeTest, TheFirstEndOfPlayDecidesTheResult) {
    PlayMissChallenge();
    GameController* gc = Controller();
    auto* bus = GameActivityCenter::Instance();
    // Two contradictory ends are pushed with no frame between them, first broken and then won. If
    // the later one counted, the result would be a win with coins.
    bus->PushActivity(std::make_shared<ChallengeBrokenActivity>(map_->start, gc->matchRecorder));
    gc->matchRecorder->IsWin = true;
    bus->PushActivity(std::make_shared<SongFinishedActivity>(gc->matchRecorder));
    int loads = 0;
    // Connected before any frame runs, so that the first load of the result scene is counted too.
    const auto connection = engine::SceneManager::sceneLoaded().Connect([&](engine::Scene* scene, auto) {
        if (scene && scene->name() == SceneNames::SCENE_CHALLENGE_GAME_RESULT) ++loads;
    });
    // The end is already pushed, so a far shorter limit than the default 1500 frames is enough.
    ASSERT_TRUE(RunUntilResult(120));
    // A second load that was still waiting would show up in these frames and make the count 2.
    Frames(5);
    // The handler refers to the local counter, so it is disconnected before that goes out of
    // scope.
    engine::SceneManager::sceneLoaded().Disconnect(connection);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(DataTransaction::Instance()->gameResult, GameResultType::CHALLENGE_BROKEN);
    EXPECT_EQ(DataTransaction::Instance()->coinBonus, 0);
}

} // namespace
} // namespace game::test
