#include "game/scenes/GameResultScene.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "game/core/activity/GameActivityCenter.h"
#include "game/core/activity/MatchResultActivity.h"
#include "game/core/activity/SongFinishedActivity.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/DataTransaction.h"
#include "game/scenes/HomeScene.h"
#include "game/screens/GameResultSceneController.h"
#include "game/songs/LevelController.h"
#include "support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using game::GameResultSceneController;

namespace {
// Keeps the game records the bus hands out.
struct FinishedSpy : game::IGameActivityHandler {
    ACCEPTED_ACTIVITIES(FinishedSpy, game::SongFinishedActivity, game::MatchResultActivity)
    std::vector<std::shared_ptr<game::SongFinishedActivity>> finished;
    std::vector<std::shared_ptr<game::MatchResultActivity>> results;
    void Handle(const std::shared_ptr<game::IGameActivity>& activity) override {
        if (auto won = std::dynamic_pointer_cast<game::SongFinishedActivity>(activity))
            finished.push_back(won);
        if (auto other = std::dynamic_pointer_cast<game::MatchResultActivity>(activity))
            results.push_back(other);
    }
};

class GameResultSceneTest : public testsupport::EngineTest {
protected:
    FinishedSpy spy;
    std::shared_ptr<game::MatchRecorder> record = std::make_shared<game::MatchRecorder>();
    void SetUp() override {
        EngineTest::SetUp();
        // A first launch: scene changes offer no interstitial (each home visit counts one more).
        game::PlayerDataStore::SetPlayGameCount(0);
        game::RegisterHomeScene();
        game::RegisterGameResultScene();
        auto* hand = game::DataTransaction::Instance();
        hand->perfectCount = 41;
        hand->goodCount = 7;
        hand->coolCount = 3;
        hand->badCount = 1;
        hand->missCount = 2;
        hand->gameAccuracy = 93.756f;
        record->Score = 12345;
        hand->matchRecorder = record;
        hand->gameResult = game::GameResultType::WIN;
        game::GameActivityCenter::Instance()->Register(&spy);
    }
    GameResultSceneController* Open() {
        SceneManager::LoadScene("GameResult");
        Frames(1);
        return FindObjectOfType<GameResultSceneController>();
    }
};
} // namespace

TEST_F(GameResultSceneTest, ShowsTheHandedOverResultAndAnnouncesTheFinishedSong) {
    GameResultSceneController* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->txtResult->text(), "WIN");
    EXPECT_EQ(screen->txtScore->text(), "Score: 12,345") << "digits grouped by thousands";
    EXPECT_EQ(screen->txtAccuracy->text(), "Accuracy: 93.75%");
    EXPECT_EQ(screen->txtPerfect->text(), "PERFECT: 41");
    EXPECT_EQ(screen->txtGood->text(), "GOOD: 7");
    EXPECT_EQ(screen->txtCool->text(), "COOL: 3");
    EXPECT_EQ(screen->txtBad->text(), "BAD: 1");
    EXPECT_EQ(screen->txtMiss->text(), "MISS: 2");

    // The scene's own achievement listener takes the announcement in the same frame.
    ASSERT_EQ(spy.finished.size(), 1u);
    EXPECT_EQ(spy.finished.front()->Record, record);
    EXPECT_TRUE(game::GameActivityCenter::Instance()->pendingActivities().empty());
}

TEST_F(GameResultSceneTest, LostGameShowsLoseAndTheHomeButtonLeads) {
    const Color winColour = Open()->txtResult->color;
    game::DataTransaction::Instance()->gameResult = game::GameResultType::LOSE;
    SceneManager::LoadScene("Home");
    Frames(1);
    GameResultSceneController* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->txtResult->text(), "LOSE");
    EXPECT_NE(screen->txtResult->color, winColour) << "WIN and LOSE are told apart by colour too";
    EXPECT_GT(screen->txtResult->color.r, screen->txtResult->color.g) << "a loss shows red";
    ASSERT_EQ(spy.results.size(), 1u) << "a lost game is announced as a match result";
    EXPECT_EQ(spy.results.front()->Record, record);

    screen->btnHome->Press();
    Frames(12);
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Home");
}

TEST_F(GameResultSceneTest, TheHomeButtonTakesTheModesWayBackOnceThatSceneExists) {
    auto* level = GameObject::Create("level")->AddComponent<game::LevelController>();
    level->gameMode = game::GameMode::FreePlay;
    const std::string songList = game::SceneNames::SCENE_LEVEL_SELECT();
    SceneManager::Register(songList, [](Scene&) {});
    GameResultSceneController* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->btnHome->Press();
    Frames(12);
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), songList);
}
