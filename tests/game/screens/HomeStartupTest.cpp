// The home start-up on the engine's clock: the first launch's road, the waits, the version event.

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/HomeController.h"
#include "game/screens/story/Dialog.h"
#include "game/songs/LevelController.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class HomeStartupTest : public testsupport::EngineTest {
protected:
    // The launch flags are static and keep their values between tests, so each test begins as a
    // fresh launch.
    void SetUp() override {
        EngineTest::SetUp();
        game::RegisterGameScenes();
        game::PlayerDataStore::IsFirstPassAfterLaunch = true;
        game::PlayerDataStore::IsFirstSongFlow = false;
    }
    // Puts back the static configuration, flags and remote source that the tests change, so that
    // none of it reaches the next test.
    void TearDown() override {
        game::GameConfig::IS_GO_TO_FIRST_SONG = 1;
        game::GameConfig::FIRST_SONG_ID = "";
        game::PlayerDataStore::IsFirstSongFlow = false;
        engine::services::RemoteConfigService::Instance().Reset();
        EngineTest::TearDown();
    }
    // Loads the home scene and lets its start-up run for the given number of frames at 1/60 s
    // each. The controller is looked up after the load, since every load brings a new one; it is
    // null if the scene has none.
    game::HomeController* Launch(int frames) {
        engine::SceneManager::LoadScene(game::SceneNames::SCENE_HOME);
        Frames(frames);
        return engine::FindObjectOfType<game::HomeController>();
    }
};

TEST_F(HomeStartupTest, TheFirstLaunchGoesToTheTutorialSongWhenTheSwitchIsOn) {
    struct Case {
        int goToFirstSong;
        const char* tutorialId;
        std::string nextScene;
        bool tutorialFlag;
    };
    const Case cases[] = {
        {1, "lantern-walk", "Game", true},
        {1, "no-such-song", "Game", false}, // still the game scene, without the tutorial's end
        {0, "lantern-walk", game::SceneNames::SCENE_MODE_SELECT(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tutorialId + std::string(" / ") + std::to_string(c.goToFirstSong));
        // The previous case left the play count at 1 and the first-pass flag cleared, so both are
        // set back to make each case a first launch.
        game::PlayerDataStore::SetPlayGameCount(0);
        game::PlayerDataStore::IsFirstPassAfterLaunch = true;
        game::PlayerDataStore::IsFirstSongFlow = false;
        game::GameConfig::IS_GO_TO_FIRST_SONG = c.goToFirstSong;
        game::GameConfig::FIRST_SONG_ID = c.tutorialId;
        game::HomeController* home = Launch(10);
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->nextScene, c.nextScene);
        EXPECT_EQ(game::PlayerDataStore::IsFirstSongFlow, c.tutorialFlag);
        EXPECT_EQ(game::PlayerDataStore::GetPlayGameCount(), 1);
        // Only the case with the switch on and a song the catalogue knows selects the tutorial,
        // and it does so in free play. The unknown id still leads to the game scene but leaves the
        // flag false.
        if (c.tutorialFlag) {
            EXPECT_EQ(game::LevelController::ins()->GetCurrentSong()->id, "lantern-walk");
            EXPECT_EQ(game::LevelController::ins()->gameMode, game::GameMode::FreePlay);
        }
        EXPECT_FALSE(game::PlayerDataStore::IsFirstPassAfterLaunch);
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Home") << "the held scene waits for enter";
    }
    // A later visit of the same launch counts nothing and goes to mode select.
    game::HomeController* again = Launch(10);
    EXPECT_EQ(again->nextScene, game::SceneNames::SCENE_MODE_SELECT());
    EXPECT_TRUE(again->isOpenAdReady);
    // The last case cleared the first-pass flag and nothing sets it again here, so the count stays
    // at the 1 that case gave it.
    EXPECT_EQ(game::PlayerDataStore::GetPlayGameCount(), 1);
}

TEST_F(HomeStartupTest, EnterLetsTheHeldGameSceneIn) {
    game::PlayerDataStore::SetPlayGameCount(0);
    game::GameConfig::FIRST_SONG_ID = "tutorial";
    game::HomeController* home = Launch(10);
    ASSERT_EQ(home->nextScene, "Game");
    // A first launch's intro and the login bonus that opens by itself cover Start: the player
    // skips the one and closes the other first (a key never reaches a covered button).
    const auto press = [this](const std::string& name) {
        // Calls the matching active buttons directly, without a screen position, so being covered
        // doesn't matter here. A name that matches nothing is passed over silently.
        for (engine::ui::Button* button : engine::FindObjectsOfType<engine::ui::Button>())
            if (button->gameObject()->name == name && button->gameObject()->activeInHierarchy())
                button->Press();
        Frames(2);
    };
    press("SkipIntro");
    press("CloseButton");
    // On a desktop Return is the Start button's tap.
    auto enter = std::make_shared<engine::input::ScriptedInput>();
    enter->Key(engine::input::ScriptedInput::When::Frame(1), engine::input::KeyCode::Return, true);
    enter->Key(engine::input::ScriptedInput::When::Frame(2), engine::input::KeyCode::Return, false);
    enter->Play();
    // Two frames carry the key's down and up; the others give the held scene time to become the
    // active one.
    Frames(6);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Game");
    // The first song's road opens its story dialogue before play.
    game::Dialog* dialog = nullptr;
    // Waits at most 600 frames, ten seconds of the headless clock, and stops as soon as the
    // dialogue appears.
    for (int f = 0; f < 600 && !dialog; ++f) {
        Frames(1);
        dialog = engine::FindObjectOfType<game::Dialog>();
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->dialoguePath, "maps/tutorialDialogue");

    // Return and Space step through it as taps do, to its end.
    const std::size_t lines = dialog->script.Count();
    // With a single line there would be no next line for the second press to show.
    ASSERT_GT(lines, 1u);
    // The box may be destroyed when the dialogue ends. The reference then tests as null, where the
    // plain pointer would dangle.
    engine::Ref<game::Dialog> box(dialog);
    const std::int32_t first = dialog->lineIndex;
    // A line can take two presses, one to finish its typing and one to move on. Two per line plus
    // two spare bounds the loop: 3 lines allow 8 presses.
    for (std::size_t press = 0; press < 2 * lines + 2 && box && !box->IsEnded(); ++press) {
        auto keys = std::make_shared<engine::input::ScriptedInput>();
        // Even presses use Return and odd ones Space, so both keys have to work for the dialogue
        // to reach its end.
        const auto key = press % 2 ? engine::input::KeyCode::Space : engine::input::KeyCode::Return;
        keys->Key(engine::input::ScriptedInput::When::Frame(1), key, true);
        keys->Key(engine::input::ScriptedInput::When::Frame(2), key, false);
        keys->Play();
        Frames(3);
        if (press == 1 && box) {
            EXPECT_GT(box->lineIndex, first) << "the second press shows the next line";
        }
    }
    EXPECT_TRUE(!box || box->IsEnded());
}

TEST_F(HomeStartupTest, TheSongDataWaitEndsAtTenSecondsAndTheVersionEventOncePerVersion) {
    // A play count above zero keeps this off the first launch's road, so the start-up goes through
    // its wait for song data.
    game::PlayerDataStore::SetPlayGameCount(3);
    // A configuration source that never answers well: the catalogue loader never reports.
    engine::services::RemoteConfigService::Instance().SetSource("/nonexistent/remote.json");
    game::HomeController* home = Launch(60 * 9);
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->isStartupDone);
    // Nine seconds have passed without an answer; two more bring the total to eleven, past the
    // ten-second limit.
    Frames(60 * 2);
    EXPECT_TRUE(home->isStartupDone);
    auto& prefs = engine::store::PreferenceStore::Default();
    EXPECT_EQ(prefs.GetString("LogCurrentEngineVersion"), game::GameConfig::GAME_VERSION);

    // A stored version other than the current one makes the start-up write again, so the second
    // check can't pass on the value left by the first launch.
    prefs.SetString("LogCurrentEngineVersion", "4.4.0");
    engine::services::RemoteConfigService::Instance().Reset();
    // Thirty frames are half a second, far below the ten-second limit, so finishing by then proves
    // that no wait took place.
    home = Launch(30);
    EXPECT_TRUE(home->isStartupDone) << "without a source nothing can arrive: no wait";
    EXPECT_EQ(prefs.GetString("LogCurrentEngineVersion"), game::GameConfig::GAME_VERSION);
}

} // namespace
