// Challenges played in their real game scenes ("GameChallenge", "GameChallengeDownToUp"): the live
// record breaking the requirement stops play and shows the broken panel; a finished song is a
// VICTORY with the song's coins when the requirement accepts it, else a LOSE; a game over shows a
// LOSE without announcing a finished song; the first end of play decides; the pause menu's Exit
// waits the variant's time and returns to the challenge screen.

#include "GameSceneFixture.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/input/KeyCode.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/core/activity/ChallengeBrokenActivity.h"
#include "game/core/activity/GameActivityCenter.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/gameplay/DataTransaction.h"
#include "game/modes/challenge/ChallengeGameController.h"
#include "game/modes/challenge/ChallengeGameLiveUpdate.h"
#include "game/modes/challenge/ChallengeResultPanels.h"
#include "game/progression/BaseChallenge.h"
#include "game/progression/achievements/ChallengeAchievement.h"
#include "game/progression/challenges/ChallengeRoadMap.h"
#include "game/progression/rewards/CoinRewardInfo.h"
#include "game/screens/PauseScreen.h"
#include "game/songs/LevelController.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace game::test {
namespace {

constexpr const char* RESULT = SceneNames::SCENE_CHALLENGE_GAME_RESULT;

// Counts the finished songs announced on the bus.
struct FinishedSpy : engine::Component, IGameActivityHandler {
    ENGINE_COMPONENT(FinishedSpy)
    ACCEPTED_ACTIVITIES(FinishedSpy, SongFinishedActivity)
    int finished = 0;
    void Start() override { GameActivityCenter::Instance()->Register(this); }
    void OnDestroy() override { GameActivityCenter::ForgetListener(this); }
    void Handle(const std::shared_ptr<IGameActivity>&) override { ++finished; }
};

class ChallengePlayTest : public GameSceneTest {
protected:
    void TearDown() override {
        BaseChallenge::SetPlayingChallenge(nullptr, nullptr);
        map_.reset();
        GameSceneTest::TearDown();
    }

    // A road of the challenge "c1" with one requirement on the fixture song (its filters given as
    // JSON), and a challenge after it unless `last`.
    void PlayChallenge(const std::string& filters, GameMode style = GameMode::FreePlay, bool last = false,
                       const std::string& goal = "goal") {
        const std::string next = last ? "" : R"(, "next": ["c2"]}, {"id": "c2")";
        map_ = ChallengeRoadMap::FromJsonText(
            R"({"challenges": [{"id": "c1", "challengeAchievements": [
            {"id": ")" +
            goal + R"(", "title": "Goal", "songFilter": {"targetSpecificSong": true, "songId": "gc-fixture"},
             "filters": )" +
            filters + "}]" + next + "}]}");
        ASSERT_TRUE(map_ && map_->start);
        BaseChallenge::SetPlayingChallenge(map_->start, map_->start->challengeAchievements.front());
        LevelController::Instance()->gameModeChallenge = style;
        StartSong(GameDifficulty::normal, GameMode::Challenge);
    }

    ChallengeGamePlay<GameController>* Standard() const {
        return dynamic_cast<ChallengeGamePlay<GameController>*>(Controller());
    }
    bool ResultLocked() const {
        if (auto* s = Standard()) return s->IsResultLocked();
        if (auto* r = dynamic_cast<ChallengeGamePlay<DTUGameController>*>(Controller()))
            return r->IsResultLocked();
        return false;
    }
    bool RunUntilResult(int frames = 1500) {
        return RunUntil([this] { return ActiveScene() == RESULT; }, frames);
    }
    // Taps every note on the line (keys for the rising style, which press far from its line).
    void HitEveryNote(const std::vector<float>& starts, bool rising) {
        for (float start : starts) {
            GameController* gc = Controller();
            ASSERT_TRUE(RunUntil(
                [&] {
                    BoxBase* box = BoxAt(start);
                    if (!box || !gc->isPlaying()) return false;
                    const float step = gc->boxSpeed * engine::Time::deltaTime();
                    const float next = box->transform()->position().y + (rising ? step : -step) - LineY();
                    return std::fabs(next) <= step * 0.5f + 1e-4f;
                },
                900));
            Tap(BoxAt(start)->lane);
            Frames(1);
        }
    }

    std::shared_ptr<ChallengeRoadMap> map_;
};

FixtureSong FiveNotes() {
    FixtureSong song;
    for (int i = 0; i < 5; ++i) song.notes.push_back({1000 + 400 * i, i % 4});
    song.seconds = 4.0;
    return song;
}

// A miss requirement of target 3 left to pass by (nobody taps): EQUALS breaks on the fourth miss,
// LESS_THAN on the third, MORE_THAN never (the song finishes); a break pauses the game first. The
// broken panel offers the skip only while a challenge follows.
TEST_F(ChallengePlayTest, MissRequirementsBreakByTheirCompareModeAndTheBrokenPanelShowsTheFrozenProgress) {
    struct Row {
        int mode;
        int breaksOnMiss; // 0: never
        bool last;
    } const rows[] = {{0, 4, false}, {1, 3, true}, {2, 0, false}};
    GameController::notDie = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "compare mode " << row.mode);
        WriteSong(FiveNotes());
        PlayChallenge(R"([{"type": "MissFilter", "totalMiss": 3, "compareModes": )" +
                          std::to_string(row.mode) + "}]",
                      GameMode::FreePlay, row.last);
        ASSERT_EQ(ActiveScene(), SceneNames::SCENE_GAME_CHALLENGE);
        ASSERT_TRUE(RunUntilPlaying());
        EXPECT_EQ(LevelController::Instance()->gameMode, GameMode::Challenge);
        GameState atEnd = GameState::PLAYING;
        ASSERT_TRUE(RunUntil(
            [&] {
                if (Controller() && ResultLocked()) atEnd = Controller()->gameState;
                return ActiveScene() == RESULT;
            },
            1500));
        DataTransaction* hand = DataTransaction::Instance();
        if (row.breaksOnMiss == 0) {
            EXPECT_EQ(hand->gameResult, GameResultType::WIN) << "the finished song passes";
            continue;
        }
        EXPECT_EQ(atEnd, GameState::PAUSE);
        EXPECT_EQ(hand->gameResult, GameResultType::CHALLENGE_BROKEN);
        ASSERT_TRUE(hand->onBrokeChallengeContext && hand->onBrokeChallengeContext->Record);
        EXPECT_EQ(hand->onBrokeChallengeContext->Record->MissCount, row.breaksOnMiss);
        Frames(2);
        auto* panel = engine::FindObjectOfType<ChallengeBrokenGameResult>();
        ASSERT_NE(panel, nullptr);
        EXPECT_NE(panel->txtContent->text().find(": " + std::to_string(row.breaksOnMiss)), std::string::npos)
            << panel->txtContent->text();
        EXPECT_TRUE(panel->btnReplay->activeSelf());
        EXPECT_EQ(panel->btnUnlockWithAds->activeSelf(), !row.last);
    }
}

// A finished song: VICTORY with the song's coins (the challenge default, as the song gives -1) when
// the requirement accepts it, none in automatic play; LOSE with a replay and no coins when it does
// not. The result carries the game's score.
TEST_F(ChallengePlayTest, AFinishedSongIsAVictoryWithItsCoinsOnlyWhenTheRequirementAcceptsIt) {
    struct Row {
        const char* name;
        const char* filters;
        bool automatic;
        bool victory;
        int coins;
    } const rows[] = {
        {"few misses, played", R"([{"type": "MissFilter", "totalMiss": 3, "compareModes": 1}])", false, true,
         15},
        {"few misses, automatic", R"([{"type": "MissFilter", "totalMiss": 3, "compareModes": 1}])", true,
         true, 0},
        {"a score out of reach", R"([{"type": "ScoreFilter", "score": 100000, "compareModes": 2}])", false,
         false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteSong(FiveNotes());
        GameConfig::IS_AUTO_PLAY = row.automatic;
        LevelController::Instance()->currentScore = 0;
        PlayChallenge(row.filters, GameMode::FreePlay, false, row.name);
        ASSERT_TRUE(RunUntilPlaying());
        if (!row.automatic) HitEveryNote({1.0f, 1.4f, 1.8f, 2.2f, 2.6f}, false);
        ASSERT_TRUE(RunUntilResult());
        Frames(2);
        DataTransaction* hand = DataTransaction::Instance();
        const int score = LevelController::Instance()->currentScore;
        EXPECT_GT(score, 0);
        EXPECT_EQ(hand->gameResult, row.victory ? GameResultType::WIN : GameResultType::LOSE);
        EXPECT_EQ(hand->coinBonus, row.coins);
        ASSERT_TRUE(hand->matchRecorder);
        EXPECT_EQ(hand->matchRecorder->Score, score);
        auto* panel = engine::FindObjectOfType<ChallengeGameResult>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->txtGameResult->text(),
                  row.victory ? "<color=#FBEF73>VICTORY</color>" : "<color=#FF1300>LOSE</color>");
        EXPECT_EQ(panel->btnNext->activeSelf(), row.victory);
        EXPECT_EQ(panel->btnReplay->activeSelf(), !row.victory);
        EXPECT_EQ(panel->coinRewardInfo->gameObject()->activeSelf(), row.coins > 0);
        EXPECT_NE(panel->txtScore->text().find("Score:" + std::to_string(score)), std::string::npos);
        EXPECT_EQ(map_->start->challengeAchievements.front()->IsChallengeCompleted("c1"), row.victory);
        GameConfig::IS_AUTO_PLAY = false;
    }
}

// A challenge scene reached with no challenge being played: the won song pays nothing and its
// result offers only the ways out.
TEST_F(ChallengePlayTest, WithoutAPlayingChallengeAWonSongPaysNothingAndOffersOnlyHomeAndBack) {
    WriteSong(FiveNotes());
    LevelController::Instance()->gameModeChallenge = GameMode::FreePlay;
    StartSong(GameDifficulty::normal, GameMode::Challenge);
    ASSERT_TRUE(RunUntilPlaying());
    HitEveryNote({1.0f, 1.4f, 1.8f, 2.2f, 2.6f}, false);
    ASSERT_TRUE(RunUntilResult());
    Frames(2);
    EXPECT_EQ(DataTransaction::Instance()->coinBonus, 0);
    auto* panel = engine::FindObjectOfType<ChallengeGameResult>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->btnHome->activeSelf());
    EXPECT_TRUE(panel->btnBack->activeSelf());
    for (const auto* hidden : {&panel->btnNext, &panel->btnReplay, &panel->btnUnlockWithAds})
        EXPECT_FALSE((*hidden)->activeSelf());
    EXPECT_FALSE(panel->coinRewardInfo->gameObject()->activeSelf());
}

// A game over: LOSE, no coins, and no finished song on the bus, so the requirement is neither
// completed nor reported.
TEST_F(ChallengePlayTest, AGameOverIsALoseWithoutCoinsAndAnnouncesNoFinishedSong) {
    FixtureSong song = FiveNotes();
    song.stageMaxHealth = 2;
    WriteSong(song);
    GameConfig::NUMBER_REVIVAL = 0;
    auto* spy = engine::GameObject::Create("Spy")->AddComponent<FinishedSpy>();
    engine::DontDestroyOnLoad(spy->gameObject());
    PlayChallenge(R"([{"type": "ScoreFilter", "score": 0, "compareModes": 2}])");
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_TRUE(PassGameOverScreen());
    ASSERT_TRUE(RunUntilResult());
    Frames(2);
    DataTransaction* hand = DataTransaction::Instance();
    EXPECT_EQ(hand->gameResult, GameResultType::LOSE);
    EXPECT_EQ(hand->coinBonus, 0);
    ASSERT_TRUE(hand->onFinishedSongActivity);
    EXPECT_FALSE(hand->onFinishedSongActivity->Record->IsWin);
    EXPECT_EQ(spy->finished, 0);
    EXPECT_FALSE(map_->start->challengeAchievements.front()->IsChallengeCompleted("c1"));
    engine::Destroy(spy->gameObject());
}

// Two ends raised in one frame, two breaks and then a finished song of the same play: the first
// break decides, the rest change nothing; the broken result carries the score played before it.
TEST_F(ChallengePlayTest, TheFirstEndOfPlayDecidesTheResult) {
    WriteSong(FiveNotes());
    PlayChallenge(R"([{"type": "MissFilter", "totalMiss": 3, "compareModes": 1}])");
    ASSERT_TRUE(RunUntilPlaying());
    HitEveryNote({1.0f}, false);
    GameController* gc = Controller();
    const int score = gc->score;
    ASSERT_GT(score, 0);
    auto* bus = GameActivityCenter::Instance();
    bus->PushActivity(std::make_shared<ChallengeBrokenActivity>(map_->start, gc->matchRecorder));
    bus->PushActivity(std::make_shared<ChallengeBrokenActivity>(map_->start, gc->matchRecorder));
    gc->matchRecorder->IsWin = true;
    bus->PushActivity(std::make_shared<SongFinishedActivity>(gc->matchRecorder));
    int loads = 0;
    const auto connection = engine::SceneManager::sceneLoaded().Connect([&](engine::Scene* scene, auto) {
        if (scene && scene->name() == RESULT) ++loads;
    });
    ASSERT_TRUE(RunUntilResult(120));
    Frames(5);
    engine::SceneManager::sceneLoaded().Disconnect(connection);
    EXPECT_EQ(loads, 1);
    DataTransaction* hand = DataTransaction::Instance();
    EXPECT_EQ(hand->gameResult, GameResultType::CHALLENGE_BROKEN);
    EXPECT_EQ(hand->coinBonus, 0);
    auto* panel = engine::FindObjectOfType<ChallengeBrokenGameResult>();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->txtScore->text().find("Score:" + std::to_string(score) + " "), std::string::npos)
        << "the score played before the break: " << panel->txtScore->text();
    EXPECT_EQ(engine::FindObjectOfType<ChallengeGameResult>(), nullptr) << "the finished panel stays hidden";
}

// The rising style: its own scene and controller, the same requirement row counting during play, a
// pass to VICTORY with its coins; the mode reads Challenge after the start.
TEST_F(ChallengePlayTest, TheRisingVariantPlaysTheSameChallengeToVictoryWithItsCoins) {
    WriteSong(FiveNotes());
    PlayChallenge(R"([{"type": "MissFilter", "totalMiss": 3, "compareModes": 1}])", GameMode::FreePlayNoteUp);
    EXPECT_EQ(ActiveScene(), SceneNames::SCENE_GAME_CHALLENGE_NOTE_UP);
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_NE(dynamic_cast<DTUChallengeGameController*>(Controller()), nullptr);
    EXPECT_EQ(LevelController::Instance()->gameMode, GameMode::Challenge);
    auto* live = engine::FindObjectOfType<ChallengeGameLiveUpdate>();
    ASSERT_NE(live, nullptr);
    const std::string before = live->txtChallengeGameInformation->text();
    EXPECT_NE(before.find("#00FF00"), std::string::npos) << before;
    EXPECT_NE(before.find(": 0"), std::string::npos) << before;
    // The first note let by: the row counts it (the second goes by too, still under three).
    ASSERT_TRUE(RunUntil([&] { return Controller()->missCount == 1; }, 600));
    Frames(2);
    EXPECT_NE(live->txtChallengeGameInformation->text().find(": 1"), std::string::npos)
        << live->txtChallengeGameInformation->text();
    HitEveryNote({1.8f, 2.2f, 2.6f}, true);
    ASSERT_TRUE(RunUntilResult());
    Frames(2);
    DataTransaction* hand = DataTransaction::Instance();
    EXPECT_EQ(hand->gameResult, GameResultType::WIN);
    EXPECT_EQ(hand->coinBonus, 15);
    auto* panel = engine::FindObjectOfType<ChallengeGameResult>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->txtGameResult->text(), "<color=#FBEF73>VICTORY</color>");
}

// The pause menu's Exit waits 1 s in the falling style and the configured 0.1 s in the rising one,
// then returns to the challenge screen.
TEST_F(ChallengePlayTest, LeavingWaitsTheVariantsTimeThenOpensTheChallengeScreen) {
    struct Row {
        GameMode style;
        double wait;
    } const rows[] = {{GameMode::FreePlay, 1.0}, {GameMode::FreePlayNoteUp, 0.1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.style));
        WriteSong(FiveNotes());
        PlayChallenge(R"([{"type": "MissFilter", "totalMiss": 3, "compareModes": 1}])", row.style);
        ASSERT_TRUE(RunUntilPlaying());
        const std::string game = ActiveScene();
        PressKey(engine::input::KeyCode::Escape);
        Frames(2);
        ASSERT_EQ(Controller()->gameState, GameState::PAUSE);
        auto* pause = engine::FindObjectOfType<PauseScreen>(true);
        ASSERT_NE(pause, nullptr);
        const double pressed = engine::Time::time();
        pause->btnQuit->Press();
        ASSERT_TRUE(RunUntil([&] { return ActiveScene() != game; }, 300));
        EXPECT_NEAR(engine::Time::time() - pressed, row.wait, 0.1);
        EXPECT_EQ(ActiveScene(), SceneNames::SCENE_CHALLENGE());
    }
}

} // namespace
} // namespace game::test
