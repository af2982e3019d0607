// The game-over screen of the real game scene, reached by losing: it waits for the player's Next,
// slides the player's character in, and a stage's own game-over animation takes its place, plays
// its sounds from its clip events and gets "Confirm" a second before the revive offer.

#include "GameSceneFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/input/KeyCode.h"
#include "engine/services/PlaceholderAdsSdk.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/RevivalOfferPanel.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/screens/results/GameCounter.h"
#include "game/screens/results/GameOverController.h"
#include "game/songs/LevelController.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <spdlog/sinks/ringbuffer_sink.h>

namespace game::test {
namespace {

// Sixteen notes 300 ms apart, the last at 1000 + 300 x 15 = 5500 ms. Left untouched, the first one
// already loses the game; the others keep the song from ending early.
FixtureSong LosingSong() {
    FixtureSong song;
    for (int i = 0; i < 16; ++i) song.notes.push_back({1000 + 300 * i, i % 4});
    song.seconds = 7.0;
    song.stageMaxHealth = 2; // starts at 1: the first miss empties it
    return song;
}

// A stage game-over animation: a looping death pose whose events play the death sound and the
// loop, and a confirm pose reached by "Confirm" that plays the end.
const char* GAME_OVER_CONTROLLER = R"({"name":"gameover",
  "parameters":[{"name":"Confirm","type":"trigger"}],
  "clips":[{"name":"dead","length":2,"loop":true,
            "events":[{"time":0,"function":"firstDeath"},{"time":0.5,"function":"coolStartDeath"}]},
           {"name":"confirm","length":1,"events":[{"time":0,"function":"endBullshit"}]}],
  "states":[{"name":"dead","clip":"dead"},{"name":"confirm","clip":"confirm"}],
  "defaultState":"dead",
  "transitions":[{"from":"dead","to":"confirm","conditions":[{"parameter":"Confirm","mode":"if"}]}]})";

// What the engine log writes while it lives.
class LogLines {
public:
    // The ring holds the last 4096 messages; older ones are overwritten, so look for a line soon
    // after it is written.
    LogLines() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(4096)) {
        // Message text only, without time or level.
        sink_->set_pattern("%v");
        // Joins the shared logger's list beside its other sinks, so normal output goes on.
        engine::debug::Logger().sinks().push_back(sink_);
    }
    // Shared pointers compare by address, so only this object's sink is removed, even when a
    // failed assertion leaves the test early.
    ~LogLines() { std::erase(engine::debug::Logger().sinks(), sink_); }
    // A copy would share the sink, and the first of the two destroyed would detach it for both.
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    // Finds the text anywhere within a line, so callers need not know the whole message.
    bool Contains(const std::string& text) const {
        const auto lines = sink_->last_formatted();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

// Loses a real song by giving no input, then follows the game-over screen up to the revival offer.
// Screen() and Offered() tell which of the two is showing, and the tests step frames between them
// to check the timing.
class GameOverScreenTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // Automatic play would hit the notes and the game would never be lost.
        GameConfig::IS_AUTO_PLAY = false;
        engine::services::PlaceholderAdsSdk::Instance().Reset();
        // The ads objects are singletons and the free-revival flag is static, so what an earlier
        // test did would otherwise carry over into the offer.
        AdsManager::Instance().ResetForTests();
        PlayerDataStore::IsFreeRevivalUsed = false;
    }
    void TearDown() override {
        PlayerDataStore::IsFreeRevivalUsed = false;
        GameSceneTest::TearDown();
    }
    static GameOverController* Screen() {
        // The search includes inactive objects, so the next line decides visibility: null means
        // absent or hidden alike.
        auto* screen = engine::FindObjectOfType<GameOverController>(true);
        return screen && screen->gameObject()->activeInHierarchy() ? screen : nullptr;
    }
    // The panel pointer can be null before a panel exists, so it is checked first.
    static bool Offered() { return RevivalOfferPanel::ins && RevivalOfferPanel::ins->IsShown(); }
    bool LoseToTheScreen() {
        if (!RunUntilPlaying()) return false;
        return RunUntil([] { return Screen() != nullptr; }, 900);
    }
};

TEST_F(GameOverScreenTest, TheScreenWaitsForNextWhileTheCharacterSlidesInAndTheButtonGrows) {
    WriteSong(LosingSong());
    StartSong();
    // One revive of two gives the "1/2" text and the half-filled bar checked below.
    LevelController::Instance()->numRevival = 1;
    ASSERT_TRUE(LoseToTheScreen());
    GameOverController* screen = Screen();
    ASSERT_TRUE(screen->charSprite);
    engine::GameObject* picture = screen->charSprite->gameObject();
    EXPECT_TRUE(picture->activeInHierarchy());
    const engine::Vec3 hero = Controller()->mapData->myPlayer->GetSpriteObject()->transform()->position();
    // The slide may already have moved a frame or so when the screen is first seen, hence the wide
    // tolerance.
    EXPECT_NEAR(picture->transform()->position().x, hero.x, 0.2f) << "it starts at the player";
    EXPECT_NEAR(screen->btnNext->transform()->localScale().x, 0.0f, 0.05f);
    for (const auto& piece : screen->listGameOverObject) EXPECT_TRUE(piece->activeInHierarchy());
    // The screen counts the revives the run has left.
    Frames(2);
    auto* revives = screen->gameObject()->GetComponentInChildren<GameCounter>();
    ASSERT_NE(revives, nullptr);
    ASSERT_TRUE(revives->counterText);
    EXPECT_EQ(revives->counterText->text(), "Revives left: 1/2");
    ASSERT_TRUE(revives->progressBar);
    EXPECT_TRUE(revives->progressBar->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(revives->progressBar->fillAmount, 0.5f);

    Frames(100); // past the slide and the button's growth
    // The slide ends at the world origin, wherever the player stood.
    EXPECT_NEAR(picture->transform()->position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(picture->transform()->position().y, 0.0f, 1e-3f);
    EXPECT_NEAR(screen->btnNext->transform()->localScale().x, GameOverController::NEXT_SCALE, 1e-3f);

    Frames(300); // five more seconds: nobody pressed Next
    ASSERT_NE(Screen(), nullptr) << "the screen waits for the player";
    EXPECT_FALSE(Offered());
    PressKey(engine::input::KeyCode::Space);
    ASSERT_TRUE(RunUntil(Offered, 10));
    // The offer replaces the screen; the two are not shown together.
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_FALSE(picture->activeInHierarchy());
}

TEST_F(GameOverScreenTest, AStageGameOverAnimationReplacesTheLookPlaysItsSoundsAndConfirmsBeforeTheOffer) {
    FixtureSong song = LosingSong();
    // The field names the child object defined next, so the two strings must stay the same.
    song.stageFields = R"("animCustomGameOver":"GameOverAnim")";
    song.stageChildren =
        R"({"name":"GameOverAnim","components":[{"type":"Animator","controller":"anim/gameover-fixture"},)"
        R"({"type":"GameOverSubstate","deathSound":"sounds/miss","loopSound":"sounds/click","endSound":"sounds/intro4"}]})";
    // The key must equal the Animator's controller path above, or the stage would have no clips to
    // raise the sound events.
    song.files = {{"anim/gameover-fixture", GAME_OVER_CONTROLLER}};
    WriteSong(song);
    // Created before the song starts, so no message from the animation can be missed.
    LogLines log;
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    // Fetched during play to show that the stage's animation exists but stays hidden until the
    // loss.
    engine::GameObject* custom = Controller()->mapData->animCustomGameOver.Get();
    ASSERT_NE(custom, nullptr);
    EXPECT_FALSE(custom->activeSelf()) << "hidden until the game over";
    ASSERT_TRUE(RunUntil([] { return Screen() != nullptr; }, 900));
    GameOverController* screen = Screen();
    EXPECT_TRUE(custom->activeInHierarchy());
    for (const auto& piece : screen->listGameOverObject) EXPECT_FALSE(piece->activeInHierarchy());
    EXPECT_FALSE(screen->charSprite->gameObject()->activeInHierarchy()) << "no slide under the stage's own";
    ASSERT_TRUE(screen->animator);
    // The screen must drive the stage's own animator, as that is where "Confirm" has its
    // transition.
    EXPECT_EQ(screen->animator.Get(), custom->GetComponent<engine::anim::Animator>());
    // About 0.67 s at 60 frames a second: past the loop event at 0.5 s, but short of the 2 s at
    // which the clip repeats.
    Frames(40);
    EXPECT_TRUE(log.Contains("game over animation: death sound"));
    EXPECT_TRUE(log.Contains("game over animation: loop music"));

    ASSERT_TRUE(Click(screen->btnNext->gameObject())) << "Next, clicked";
    // Enough for the trigger to change the state and for the confirm clip's event at time 0 to
    // fire.
    Frames(3);
    EXPECT_EQ(screen->animator->GetCurrentStateName(), "confirm");
    EXPECT_TRUE(log.Contains("game over animation: end music"));
    // With the 3 frames before, 53 / 60 = 0.88 s since the click, just inside the one-second wait.
    Frames(50); // most of the second
    EXPECT_FALSE(Offered());
    EXPECT_NE(Screen(), nullptr);
    // Up to 20 more frames reach 73 / 60 = 1.22 s, so the offer must come soon after the full
    // second.
    ASSERT_TRUE(RunUntil(Offered, 20));
    EXPECT_EQ(Screen(), nullptr);
    // Checks the object's own flag, so the animation is switched off itself and not merely hidden
    // by a parent.
    EXPECT_FALSE(custom->activeSelf());
}

} // namespace
} // namespace game::test
