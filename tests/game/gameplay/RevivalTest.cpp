// A loss in the real game scene: the replay of its cause, the revive offer taken with a key or a
// click, the rewind, the time without damage, the game over when no revival is left, and the
// pause screen's replay that starts the run over.

#include "GameSceneFixture.h"
#include "engine/core/Objects.h"
#include "engine/input/KeyCode.h"
#include "engine/services/PlaceholderAdsSdk.h"
#include "engine/time/Time.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/GameMode.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/DataTransaction.h"
#include "game/gameplay/PreGameOverController.h"
#include "game/gameplay/RevivalOfferPanel.h"
#include "game/presentation/ImageAnimate.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/screens/PauseScreen.h"
#include "game/songs/LevelController.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

FixtureSong LosingSong() {
    FixtureSong song;
    for (int i = 0; i < 16; ++i) song.notes.push_back({1000 + 300 * i, i % 4});
    song.seconds = 7.0;
    song.stageMaxHealth = 2; // starts at 1: the first miss empties it
    return song;
}

class RevivalTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        GameConfig::IS_AUTO_PLAY = false;
        freeSeconds_ = GameConfig::TIME_PLAY_SONG_FREE_REVIVAL;
        StartAds(engine::services::AdOutcome::SHOWN);
        PlayerDataStore::IsFreeRevivalUsed = false;
    }
    void TearDown() override {
        GameConfig::TIME_PLAY_SONG_FREE_REVIVAL = freeSeconds_;
        PlayerDataStore::IsFreeRevivalUsed = false;
        RestoreDialogType();
        GameSceneTest::TearDown();
    }
    /// An experienced player whose deaths are never early: the offer asks for an ad.
    static void OnlyRevivalByAd() {
        GameConfig::TIME_PLAY_SONG_FREE_REVIVAL = -1;
        PlayerDataStore::IsFreeRevivalUsed = true;
        GameConfig::REPLAY_DIALOG_TYPE = 1; // the offer, not the automatic panel
    }
    /// The automatic rewarded panel comes for an experienced player when a rewarded interstitial
    /// is ready; these tests drive the offer.
    static void RestoreDialogType() { GameConfig::REPLAY_DIALOG_TYPE = 0; }
    /// The ads as a launch starts them, every request ending in `outcome`.
    void StartAds(engine::services::AdOutcome outcome) {
        engine::services::PlaceholderAdsSdk::Instance().Reset();
        engine::services::PlaceholderAdsSdk::Instance().outcome = outcome;
        AdsManager::Instance().ResetForTests();
        AdsManager::Instance().Init(true);
        Frames(3);
    }
    int freeSeconds_ = 0;
    static RevivalOfferPanel* Offer() { return RevivalOfferPanel::ins.Get(); }
    bool RunUntilOffered() {
        return PassGameOverScreen() && RunUntil([] { return Offer() && Offer()->IsShown(); }, 900);
    }
    float Music() const { return Controller()->musicController->GetCurrentTimePlay(); }
};

TEST_F(RevivalTest, TheMissIsReplayedInSlowMotionThenARewardedAdRevivesAndSparesThePlayer) {
    OnlyRevivalByAd();
    WriteSong(LosingSong());
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    GameController* gc = Controller();
    ASSERT_TRUE(RunUntil([gc] { return gc->gameState == GameState::GAME_OVER; }, 600));
    PreGameOverController* replay = PreGameOverController::Instance.Get();
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->gameOverReason, GameOverReason::MISS_NOTE);
    EXPECT_NE(replay->missNoteTarget.Get(), nullptr) << "the box that emptied the health";
    Frames(3);
    EXPECT_TRUE(replay->IsRunning());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    const float lostAt = Music();
    ASSERT_LT(lostAt, 2.0f) << "the fixture loses early, so the rewind is clamped";

    ASSERT_TRUE(RunUntilOffered());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_NE(ActiveScene(), "GameResult");
    PressKey(engine::input::KeyCode::R);
    Frames(2);
    EXPECT_FALSE(Offer()->IsCounting()) << "a choice stops the countdown";
    EXPECT_FALSE(Offer()->btnRevival->interactable);
    EXPECT_FALSE(Offer()->btnDecline->interactable);
    ASSERT_TRUE(engine::services::PlaceholderAdsSdk::Instance().IsShowing()) << "the rewarded clip";
    PressKey(engine::input::KeyCode::N); // too late: the offer was taken
    ASSERT_TRUE(RunUntil([gc] { return gc->isPlaying(); }, 600));
    EXPECT_EQ(LevelController::Instance()->numRevival, 1);
    EXPECT_FLOAT_EQ(gc->healthBar->currentHealth, gc->healthBar->MAX_HEALTH);
    // A loss before two seconds rewinds to the start, not before it; the notes moved as far.
    EXPECT_LT(Music(), 0.1f);
    EXPECT_NEAR(gc->unDyingUntil, GameConfig::UNDYING_TIME_AFTER_REVIVAL, 0.1f);

    // The notes of the next three seconds go by untouched without costing health.
    const int missesBefore = gc->missCount;
    ASSERT_TRUE(RunUntil([&] { return Music() > 2.8f; }, 900));
    EXPECT_GT(gc->missCount, missesBefore);
    EXPECT_FLOAT_EQ(gc->healthBar->currentHealth, gc->healthBar->MAX_HEALTH);
    EXPECT_TRUE(gc->musicController->CanGenerateNextNote());
}

// A wrong tap that empties the health is replayed as a note of the lane pressed: the player's
// tap note of that lane at the size of a tap on screen, showing the lane's touch-effect picture
// when the lane has one, at the line.
TEST_F(RevivalTest, AWrongTapThatKillsReplaysANoteOnThePressedLane) {
    FixtureSong song;
    song.notes = {{3000, 0}, {3500, 1}};
    song.stageMaxHealth = 2; // starts at 1: one wrong tap empties it
    WriteSong(song);
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    GameController* gc = Controller();
    ASSERT_TRUE(RunUntil([gc] { return gc->HasPlayerBoxOnScreen(); }, 600)) << "a note is on screen";
    Tap(2);
    ASSERT_TRUE(RunUntil([gc] { return gc->gameState == GameState::GAME_OVER; }, 60));
    PreGameOverController* replay = PreGameOverController::Instance.Get();
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->gameOverReason, GameOverReason::WRONG_NOTE);
    EXPECT_EQ(replay->wrongTouchedLane, 2);
    Frames(2);
    ASSERT_TRUE(replay->IsRunning());

    BoxBase* shown = nullptr;
    for (int i = 0; i < gc->transform()->childCount(); ++i)
        if (auto* box = gc->transform()->GetChild(i)->gameObject()->GetComponent<BoxBase>();
            box && box->gameObject()->activeInHierarchy() && !box->enabled())
            shown = box;
    ASSERT_NE(shown, nullptr) << "no replayed note under the controller";
    EXPECT_EQ(shown->lane, 2);
    EXPECT_FALSE(shown->isOpponent);
    EXPECT_TRUE(shown->isShowNote);
    ASSERT_TRUE(shown->icon);
    EXPECT_TRUE(shown->icon->enabled());
    const auto& effects = gc->GetListTouchEffect();
    const engine::gfx::Sprite expected = effects.size() > 2 && effects[2] && !effects[2]->spriteList.empty()
                                             ? effects[2]->spriteList.front()
                                             : shown->iconSpriteList[2];
    EXPECT_TRUE(shown->icon->sprite == expected) << "the pressed lane's picture";
    EXPECT_FALSE(shown->icon->sprite == shown->iconSpriteList[0]) << "lane 0's arrow";
    // Pulsing from the size of a tap on screen, never below it.
    EXPECT_GE(shown->transform()->localScale().x, GameConfig::BOX_SIZE - 1e-4f);
    EXPECT_NEAR(shown->transform()->position().x,
                gc->GetDefaultBoxPos(false, false)[2]->transform()->position().x, 1e-3f);
    EXPECT_NEAR(shown->transform()->position().y, LineY(), 1e-3f);
}

TEST_F(RevivalTest, WithNoRevivalLeftOrTheOfferDeclinedTheGameEndsLost) {
    struct Case {
        const char* name;
        int usedRevivals;
        bool declineByClick;
    } const cases[] = {
        {"both revivals used: no offer", 2, false},
        {"offer declined with the mouse", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSong(LosingSong());
        StartSong();
        LevelController::Instance()->numRevival = c.usedRevivals;
        ASSERT_TRUE(RunUntilPlaying());
        GameController* gc = Controller();
        ASSERT_TRUE(RunUntil([gc] { return gc->gameState == GameState::GAME_OVER; }, 600));
        if (c.declineByClick) {
            ASSERT_TRUE(RunUntilOffered());
            Offer()->btnDecline->onClick.Invoke();
        } else {
            ASSERT_TRUE(PassGameOverScreen());
        }
        ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "GameResult"; }, 900));
        EXPECT_EQ(DataTransaction::Instance()->gameResult, GameResultType::LOSE);
    }
}

TEST_F(RevivalTest, AFreeRevivalOrANoFillAdEndsTheOfferWithoutASecondRequest) {
    struct Case {
        const char* name;
        bool byAd;
        engine::services::AdOutcome outcome;
        bool revived;
    } const cases[] = {
        {"an early death is revived for free with half health", false, engine::services::AdOutcome::SHOWN,
         true},
        {"no ad to show: the game is over", true, engine::services::AdOutcome::NONE, false},
        {"the ad is skipped: the game is over", true, engine::services::AdOutcome::SKIPPED, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAds(c.outcome);
        if (c.byAd) OnlyRevivalByAd();
        WriteSong(LosingSong());
        StartSong();
        ASSERT_TRUE(RunUntilPlaying());
        GameController* gc = Controller();
        ASSERT_TRUE(RunUntilOffered());
        EXPECT_EQ(Offer()->IsFreeShown(), !c.byAd);
        const int shown = engine::services::PlaceholderAdsSdk::Instance().shownCount();
        PressKey(engine::input::KeyCode::Return);
        Frames(1);
        Offer()->Revive(); // a second choice asks for nothing
        if (c.revived) {
            EXPECT_EQ(engine::services::PlaceholderAdsSdk::Instance().shownCount(), shown);
            ASSERT_TRUE(RunUntil([gc] { return gc->isPlaying(); }, 600));
            EXPECT_FLOAT_EQ(gc->healthBar->currentHealth, gc->healthBar->MAX_HEALTH * 0.5f);
        } else {
            EXPECT_LE(engine::services::PlaceholderAdsSdk::Instance().shownCount(), shown + 1);
            ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "GameResult"; }, 900));
            EXPECT_EQ(DataTransaction::Instance()->gameResult, GameResultType::LOSE);
        }
        engine::services::PlaceholderAdsSdk::Instance().outcome = engine::services::AdOutcome::SHOWN;
        GameConfig::TIME_PLAY_SONG_FREE_REVIVAL = freeSeconds_;
        PlayerDataStore::IsFreeRevivalUsed = false;
    }
}

TEST_F(RevivalTest, WhoIsRevivedForFree) {
    struct Case {
        int launches;
        bool offeredBefore;
        float songTime;
        GameMode mode;
        bool free;
    } const cases[] = {
        {3, false, 100.0f, GameMode::FreePlay, true}, // a new player, anywhere in the song
        {3, true, 100.0f, GameMode::FreePlay, false}, // ... once per run
        {4, false, 6.0f, GameMode::FreePlay, false},
        {4, false, 5.0f, GameMode::FreePlay, true}, // an early death
        {1, false, 1.0f, GameMode::Food, false},    // never in the food mode
    };
    LevelController* level = LevelController::Instance();
    const GameMode mode = level->gameMode;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.launches << " launches, " << c.songTime << " s");
        PlayerDataStore::SetPlayGameCount(c.launches);
        PlayerDataStore::IsFreeRevivalUsed = c.offeredBefore;
        level->gameMode = c.mode;
        EXPECT_EQ(RevivalOfferPanel::IsFreeRevival(c.songTime), c.free);
    }
    level->gameMode = mode;
}

TEST_F(RevivalTest, APauseReplayAfterTheRevivesStartsARunThatOffersTheReviveAgain) {
    OnlyRevivalByAd();
    WriteSong(LosingSong());
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    GameController* gc = Controller();
    for (int taken = 0; taken < GameConfig::NUMBER_REVIVAL; ++taken) {
        SCOPED_TRACE(taken);
        ASSERT_TRUE(RunUntilOffered());
        PressKey(engine::input::KeyCode::R);
        ASSERT_TRUE(RunUntil([gc] { return gc->isPlaying(); }, 900));
    }
    ASSERT_EQ(LevelController::Instance()->numRevival, GameConfig::NUMBER_REVIVAL);

    PressKey(engine::input::KeyCode::Escape);
    Frames(2);
    auto* pause = engine::FindObjectOfType<PauseScreen>(true);
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(pause->IsShown());
    pause->btnReplay->onClick.Invoke();
    ASSERT_TRUE(RunUntil([gc, this] { return Controller() && Controller() != gc; }, 600))
        << "a new game scene";
    EXPECT_EQ(LevelController::Instance()->numRevival, 0);
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_TRUE(RunUntilOffered()) << "the new run's first loss offers a revive";
    EXPECT_NE(ActiveScene(), "GameResult");
}

TEST_F(RevivalTest, TheStoryTutorialCannotBeLost) {
    WriteSong(LosingSong());
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    GameController* gc = Controller();
    gc->songID = Song::TutorialId;
    LevelController::Instance()->gameMode = GameMode::StoryMode;
    gc->PreGameOver();
    EXPECT_EQ(gc->gameState, GameState::PLAYING);
}

} // namespace
} // namespace game::test
