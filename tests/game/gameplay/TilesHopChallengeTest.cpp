// A challenge requirement played on the tile-hop track, through the challenge road and the real
// "GameChallengeTilesHop" scene: the mode reads Challenge once the scene has started, a fall counts
// a miss that can break a miss requirement, and with the ghost-tap boost falls are free.

#include "GameSceneFixture.h"
#include "game/core/modes/SceneNames.h"
#include "game/gameplay/DataTransaction.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/modes/tileshop/Player.h"
#include "game/modes/tileshop/TilesHopChallengeGameController.h"
#include "game/progression/BaseChallenge.h"
#include "game/progression/challenges/ChallengeRoadMap.h"
#include "game/songs/LevelController.h"

#include <gtest/gtest.h>
#include <string>

namespace game::test {
namespace {

class TilesHopChallengeTest : public GameSceneTest {
protected:
    void TearDown() override {
        BaseChallenge::SetPlayingChallenge(nullptr, nullptr);
        ScoreMultiplierState::ResetMultipliers();
        map_.reset();
        GameSceneTest::TearDown();
    }
    // Notes 0.7 s apart across the lanes: the track jumps two or three lanes at a time, so a ball
    // that is never steered falls past most platforms.
    void PlayMissChallenge() {
        FixtureSong song;
        for (int i = 0; i < 7; ++i) song.notes.push_back({1000 + 700 * i, (i * 3) % 4});
        song.seconds = 7.0;
        WriteSong(song);
        map_ = ChallengeRoadMap::FromJsonText(R"({"challenges": [{"id": "c1", "challengeAchievements": [
            {"id": "goal", "title": "Goal", "songFilter": {"targetSpecificSong": true, "songId": "gc-fixture"},
             "filters": [{"type": "MissFilter", "totalMiss": 3, "compareModes": 1}]}]}]})");
        ASSERT_TRUE(map_ && map_->start);
        BaseChallenge::SetPlayingChallenge(map_->start, map_->start->challengeAchievements.front());
        LevelController::Instance()->gameModeChallenge = GameMode::TilesHopFreePlay;
        StartSong(GameDifficulty::normal, GameMode::Challenge);
    }
    bool RunUntilResult() {
        return RunUntil([this] { return ActiveScene() == SceneNames::SCENE_CHALLENGE_GAME_RESULT; }, 2400);
    }
    std::shared_ptr<ChallengeRoadMap> map_;
};

TEST_F(TilesHopChallengeTest, FallsCountAsMissesAndBreakAMissRequirement) {
    PlayMissChallenge();
    EXPECT_EQ(ActiveScene(), SceneNames::SCENE_GAME_CHALLENGE_TILES_HOP);
    ASSERT_TRUE(RunUntilPlaying());
    auto* gc = dynamic_cast<TilesHopChallengeGameController*>(Controller());
    ASSERT_NE(gc, nullptr);
    EXPECT_EQ(LevelController::Instance()->gameMode, GameMode::Challenge);
    ASSERT_TRUE(RunUntilResult());
    EXPECT_EQ(DataTransaction::Instance()->gameResult, GameResultType::CHALLENGE_BROKEN);
    EXPECT_EQ(DataTransaction::Instance()->missCount, 3);
}

TEST_F(TilesHopChallengeTest, WithGhostTappingFallsAreFreeAndTheRequirementHolds) {
    ScoreMultiplierState::isGhostTapBoost = true;
    PlayMissChallenge();
    ASSERT_TRUE(RunUntilPlaying());
    auto* gc = dynamic_cast<TilesHopChallengeGameController*>(Controller());
    ASSERT_NE(gc, nullptr);
    engine::Ref<TilesHop::Player> ball = gc->player;
    ASSERT_TRUE(ball);
    int falls = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (ball) falls = ball->falls;
            return ActiveScene() == SceneNames::SCENE_CHALLENGE_GAME_RESULT;
        },
        2400));
    EXPECT_GE(falls, 3) << "the ball was never steered";
    EXPECT_EQ(DataTransaction::Instance()->missCount, 0);
    EXPECT_EQ(DataTransaction::Instance()->gameResult, GameResultType::WIN);
}

} // namespace
} // namespace game::test
