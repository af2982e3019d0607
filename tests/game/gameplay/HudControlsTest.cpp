// The HUD's own controls in the real game scene, clicked where they stand: the pause button
// stops the game clock, Play offers an interstitial before play goes on (its cover goes even when
// the game is paused again while it fades out); the
// skip control ends the stage's opening animations and lets the song start.

#include "GameSceneFixture.h"
#include "engine/core/Objects.h"
#include "engine/services/PlaceholderAdsSdk.h"
#include "engine/time/Time.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/SettingController.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/StageDialogue.h"
#include "game/presentation/GameUI.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/AlphaLoading.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/screens/PauseScreen.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

FixtureSong LongSong() {
    FixtureSong song;
    for (int i = 0; i < 12; ++i) song.notes.push_back({3000 + 500 * i, i % 4});
    song.seconds = 10.0;
    return song;
}

class HudControlsTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        auto& sdk = engine::services::PlaceholderAdsSdk::Instance();
        sdk.Reset();
        sdk.outcome = engine::services::AdOutcome::SHOWN;
        AdsManager::Instance().ResetForTests();
        AdsManager::Instance().secondsSinceStart = [] { return 1000.0; }; // past every interval
        AdsManager::Instance().Init(true);
        Frames(3);
    }
    void TearDown() override {
        engine::services::PlaceholderAdsSdk::Instance().Reset();
        AdsManager::Instance().ResetForTests();
        GameSceneTest::TearDown();
    }
    static GameUI* Hud() { return Controller() ? Controller()->gameUI.Get() : nullptr; }
    static GameController* Controller() { return GameController::THIS.Get(); }
};

TEST_F(HudControlsTest, ThePauseButtonStopsTheClockAndPlayResumesAfterTheInterstitial) {
    WriteSong(LongSong());
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    GameController* gc = Controller();
    ASSERT_TRUE(Hud()->buttonPause);
    ASSERT_TRUE(Click(Hud()->buttonPause.Get()));
    Frames(3);
    auto* pause = engine::FindObjectOfType<PauseScreen>(true);
    ASSERT_TRUE(pause->IsShown());
    EXPECT_EQ(gc->gameState, GameState::PAUSE);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    auto& sdk = engine::services::PlaceholderAdsSdk::Instance();
    const int shownBefore = sdk.shownCount();
    ASSERT_TRUE(Click(pause->btnResume->gameObject()));
    Frames(3);
    EXPECT_FALSE(pause->IsShown());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(sdk.IsShowing()) << "an interstitial before play goes on";
    EXPECT_EQ(sdk.shownCount(), shownBefore + 1);
    EXPECT_TRUE(AlphaLoading::Exists()) << "the ad's cover is up";
    Frames(20);
    EXPECT_EQ(gc->gameState, GameState::PAUSE) << "the game waits for the ad";
    sdk.Close();
    ASSERT_TRUE(RunUntil([gc] { return gc->gameState != GameState::PAUSE; }, 60));
    Frames(2);
    EXPECT_FALSE(sdk.IsBannerVisible()) << "the banner the ad's close brought back stays off the lanes";

    // A pause taken at once, while the ad's cover fades out, stops the game clock: the pause panel
    // takes a touch while the cover still fades, and the cover goes all the same.
    ASSERT_TRUE(AlphaLoading::Exists() || engine::FindObjectOfType<AlphaLoading>()) << "the cover fades out";
    ASSERT_TRUE(Click(Hud()->buttonPause.Get()));
    Frames(3);
    ASSERT_TRUE(pause->IsShown());
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_TRUE(Click(pause->btnResume->gameObject()));
    Frames(3);
    EXPECT_FALSE(pause->IsShown()) << "Play was not reached";
    ASSERT_TRUE(Click(Hud()->buttonPause.Get()));
    Frames(60);
    EXPECT_EQ(engine::FindObjectOfType<AlphaLoading>(), nullptr) << "the cover stayed over the paused game";
    ASSERT_TRUE(Click(pause->btnResume->gameObject()));
    ASSERT_TRUE(RunUntil([gc] { return gc->isPlaying(); }, 600));
}

// A pause brings the banner up under its panel. The low receptor line stands clear of a banner
// that stays for play; a banner that only the pause brought up leaves the line (and the notes on
// their way) where play has them, so the settings over the pause show the line as it is played.
TEST_F(HudControlsTest, APauseShowsTheBannerAndTheLowLineMovesOnlyForABannerThatStaysInPlay) {
    const struct {
        const char* name;
        int bannerInGame; // "ISBINGAME"
    } cases[] = {{"the banner goes when play goes on", 0}, {"the banner stays in play", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bannerInGame) { // a new run
            TearDown();
            SetUp();
        }
        GameConfig::IS_BANNER_IN_GAME = c.bannerInGame;
        SettingController::TapAreaPositionSetting(0); // LOW
        WriteSong(LongSong());
        StartSong();
        ASSERT_TRUE(RunUntilPlaying());
        GameController* gc = Controller();
        ASSERT_TRUE(RunUntil([this] { return BoxAt(5.0f) != nullptr; }, 600));
        auto& sdk = engine::services::PlaceholderAdsSdk::Instance();
        EXPECT_EQ(sdk.IsBannerVisible(), c.bannerInGame == 1);
        const bool lifted = gc->tapAreaPositionY > GameConfig::LINE_POSITION_Y_LOW + 0.5f;
        EXPECT_EQ(lifted, c.bannerInGame == 1) << "the low line stands above a banner in play";
        const float lineInPlay = gc->tapAreaPositionY;
        engine::Transform* row = gc->tTapArea->transform();
        BoxBase* box = BoxAt(5.0f);
        const float rowY = row->position().y;
        sdk.outcome = engine::services::AdOutcome::FAILED; // Play goes on at once, with no interstitial

        ASSERT_TRUE(Click(Hud()->buttonPause.Get()));
        Frames(3);
        auto* pause = engine::FindObjectOfType<PauseScreen>(true);
        ASSERT_TRUE(pause->IsShown());
        const float boxY = box->transform()->position().y;
        EXPECT_TRUE(sdk.IsBannerVisible()) << "the paused game shows the banner";
        Frames(3);
        EXPECT_FLOAT_EQ(gc->tapAreaPositionY, lineInPlay) << "the line stays as it is played";
        EXPECT_NEAR(row->position().y, rowY, 1e-3f);
        EXPECT_NEAR(box->transform()->position().y, boxY, 1e-3f) << "the notes stay";

        ASSERT_TRUE(Click(pause->btnResume->gameObject()));
        Frames(3);
        EXPECT_EQ(sdk.IsBannerVisible(), c.bannerInGame == 1) << "Play hides a banner that goes";
        EXPECT_FLOAT_EQ(gc->tapAreaPositionY, lineInPlay);
        // The note on its way through the pause meets the line on its beat.
        const int perfect = gc->perfectCount;
        ASSERT_TRUE(RunUntilOnLine(5.0f));
        Tap(box->lane);
        Frames(3);
        EXPECT_EQ(gc->perfectCount, perfect + 1) << "a tap on the line is on time";
    }
}

// The pause screen's Replay: the loading cover comes up, then an interstitial, and the new game
// scene is let in only once the ad has closed.
TEST_F(HudControlsTest, APauseReplayShowsTheLoadingCoverAndAnInterstitialBeforeTheNewScene) {
    // A player past the launches without scene-change ads.
    PlayerDataStore::SetPlayGameCount(GameConfig::MIN_LAUNCHES_BEFORE_SCENE_ADS);
    WriteSong(LongSong());
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    GameController* gc = Controller();
    ASSERT_TRUE(Click(Hud()->buttonPause.Get()));
    Frames(3);
    auto* pause = engine::FindObjectOfType<PauseScreen>(true);
    ASSERT_TRUE(pause->IsShown());
    auto& sdk = engine::services::PlaceholderAdsSdk::Instance();
    ASSERT_TRUE(Click(pause->btnReplay->gameObject()));
    ASSERT_TRUE(RunUntil([&sdk] { return sdk.IsShowing(); }, 60)) << "an interstitial before the replay";
    EXPECT_TRUE(SceneLoading::Instance()->IsShown());
    Frames(30);
    EXPECT_EQ(Controller(), gc) << "the new scene waits for the ad";
    sdk.Close();
    ASSERT_TRUE(RunUntil([gc] { return Controller() && Controller() != gc; }, 600));
    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_FALSE(SceneLoading::Instance()->IsShown());
}

TEST_F(HudControlsTest, TheSkipControlEndsTheOpeningAnimationsAndTheSongStarts) {
    FixtureSong song = LongSong();
    // The story's words before the song: an opening animation the player reads or skips.
    song.files = {{std::string("maps/") + SONG_ID + "Dialogue",
                   R"({"dialogue":[{"portrait":"hero","expression":"idle","text":"One.","boxState":"normal"},
                      {"portrait":"rival","expression":"idle","text":"Two.","boxState":"normal"}]})"}};
    WriteSong(song);
    StartSong(GameDifficulty::normal, GameMode::StoryMode);
    ASSERT_TRUE(
        RunUntil([] { return Hud() && Hud()->gButtonSkip && Hud()->gButtonSkip->activeInHierarchy(); }, 600))
        << "the skip control shows while the opening plays";
    GameController* gc = Controller();
    EXPECT_FALSE(gc->isAnimationDone);
    Frames(30);
    for (const auto& piece : Hud()->listStartGame)
        EXPECT_FALSE(piece->activeInHierarchy())
            << piece->name << ": the HUD stays hidden during the opening";
    EXPECT_FALSE(gc->isPlaying()) << "the words are still being read";
    ASSERT_TRUE(Click(Hud()->gButtonSkip.Get()));
    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_TRUE(gc->isAnimationDone);
    EXPECT_FALSE(Hud()->gButtonSkip->activeInHierarchy());
    for (auto* dialogue : engine::FindObjectsOfType<StageDialogue>(true))
        EXPECT_FALSE(dialogue->gameObject()->activeInHierarchy());
}

} // namespace
} // namespace game::test
