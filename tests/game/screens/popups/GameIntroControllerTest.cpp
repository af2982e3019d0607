/*
 * Runs the intro controller against a fake video player and follows an intro from choice to
 * clean-up. PreloadGameIntro picks the first entry not yet seen, shows the container and hides the
 * home buttons; PlayGameIntro marks the entry as seen and starts it; the natural end, a skip or a
 * load error brings the buttons back. The seen marks are stored preferences, which link one
 * preload to the next.
 */
#include "game/screens/popups/GameIntroController.h"

#include "engine/core/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/stores/GameIntroSeenData.h"
#include "game/core/stores/PlayerDataSections.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// A player on the clock alone: ready at once unless told to fail.
class ClockPlayer : public game::IntroVideoPlayer {
public:
    ENGINE_COMPONENT(ClockPlayer)
    std::string url;
    // The test can flip fails at any moment; the player then reports a load error and is neither
    // ready nor done seeking.
    bool fails = false, playing = false;
    void SetVideo(const std::string& u, int, int) override { url = u; }
    void Preload() override {}
    void Play() override { playing = true; }
    void Pause() override { playing = false; }
    // The tests wait 70 frames, about 1.17 s at 1/60 s a frame, to get past this one second.
    float Length() const override { return 1.0f; }
    bool IsReadyToStart() const override { return !fails; }
    bool IsSeekCompleted() const override { return !fails; }
    bool HasLoadError() const override { return fails; }
};

class GameIntroControllerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The marks outlive a test, so both are removed to make each test start with two unseen
        // intros.
        for (const char* key : {"gameintro-intro-a", "gameintro-intro-b"})
            engine::store::PreferenceStore::Default().DeleteKey(key);
        engine::GameObject* root = engine::GameObject::Create("Home");
        intro = root->AddComponent<game::GameIntroController>();
        player = root->AddComponent<ClockPlayer>();
        intro->youtubeVideoPlayer = player;
        intro->gameIntroContainer = engine::GameObject::Create("Container", root->transform());
        intro->gameIntroContainer->SetActive(false);
        homeButtons = engine::GameObject::Create("Buttons", root->transform());
        intro->objectsDisableWhenPlay.emplace_back(homeButtons);
        intro->gameIntroDataConfig = game::GameIntroDataConfig::FromJsonText(
            R"({"listGameIntroData":[{"url":"intro-a"},{"url":"intro-b","startTime":2,"endTime":5},{"startTime":1}]})");
    }
    game::GameIntroController* intro = nullptr;
    ClockPlayer* player = nullptr;
    engine::GameObject* homeButtons = nullptr;
};

TEST_F(GameIntroControllerTest, TheFirstUnseenIntroIsChosenAndEachPlaysOnce) {
    ASSERT_EQ(intro->gameIntroDataConfig.listGameIntroData.size(), 2u)
        << "an entry without an address is dropped";
    // With the first entry marked by hand, the choice has to move on to intro-b.
    game::PlayerDataSections::Instance().GetGameIntroData().MarkGameIntroSeen("intro-a");
    intro->PreloadGameIntro();
    ASSERT_TRUE(intro->HasGameIntroAvailable());
    EXPECT_EQ(player->url, "intro-b");
    // The screen is already switched over after the preload, before anything plays.
    EXPECT_TRUE(intro->gameIntroContainer->activeSelf());
    EXPECT_FALSE(homeButtons->activeSelf());
    ASSERT_TRUE(intro->IsPreloaded());
    intro->PlayGameIntro();
    // The mark is written when playing starts, so an intro that is skipped halfway also counts as
    // seen.
    EXPECT_TRUE(game::PlayerDataSections::Instance().GetGameIntroData().IsGameIntroSeen("intro-b"));
    Frames(70);
    EXPECT_FALSE(intro->isPlaying);
    EXPECT_TRUE(homeButtons->activeSelf());
    EXPECT_FALSE(intro->gameIntroContainer->activeSelf());

    // All seen: nothing is chosen, nothing is hidden, and the start-up need not wait.
    intro->PreloadGameIntro();
    EXPECT_FALSE(intro->HasGameIntroAvailable());
    EXPECT_TRUE(intro->IsPreloaded());
    EXPECT_TRUE(homeButtons->activeSelf());
}

TEST_F(GameIntroControllerTest, SkipAndLoadErrorsBringTheHomeScreenBack) {
    // This picks intro-a. Playing it marks it, which is why the next preload below gets intro-b.
    intro->PreloadGameIntro();
    intro->PlayGameIntro();
    Frames(10);
    // After 10 of about 60 frames the end routine is still waiting, so the skip has to stop it and
    // do the clean-up itself.
    intro->SkipGameIntro();
    EXPECT_FALSE(intro->isPlaying);
    EXPECT_TRUE(homeButtons->activeSelf());
    // The stopped end routine does not run its clean-up a second time over a new preload.
    intro->PreloadGameIntro(); // the second intro
    // intro-b is preloaded but not played, so the old routine would be the one to show the buttons
    // during these 70 frames.
    Frames(70);
    EXPECT_FALSE(homeButtons->activeSelf()) << "only the new intro's own end shows the buttons again";

    // The error arrives after the preload has hidden the buttons. Playing then has to undo that at
    // once and leave intro-b unmarked, so it can still be offered later.
    player->fails = true;
    EXPECT_FALSE(intro->IsPreloaded());
    intro->PlayGameIntro();
    EXPECT_FALSE(intro->isPlaying);
    EXPECT_TRUE(homeButtons->activeSelf());
    EXPECT_FALSE(intro->gameIntroContainer->activeSelf());
    EXPECT_FALSE(game::PlayerDataSections::Instance().GetGameIntroData().IsGameIntroSeen("intro-b"));
}

} // namespace
