#include "game/gameplay/SceneController.h"

#include "engine/core/SceneManager.h"
#include "engine/gfx/Window.h"
#include "engine/services/PlaceholderAdsSdk.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/SongDelivery.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/songs/LevelController.h"
#include "game/songs/LevelControllerTestSupport.h"

#include <string>

using namespace engine;
using engine::services::AdOutcome;
using engine::services::PlaceholderAdsSdk;

namespace {
/// The song-start routines are for derived controllers.
class SongStarter : public game::SceneController {
public:
    ENGINE_COMPONENT(SongStarter)
    using SceneController::PrepareSongCor;
    using SceneController::StartSongCor;
};

/// Counts how often the scene fired it.
class CountingTrigger : public game::DoTrigger {
public:
    // Points at a counter of the test, which may be shared by several triggers. It must be set
    // before the scene fires the trigger, because Trigger() dereferences it unchecked.
    ENGINE_COMPONENT(CountingTrigger)
    int* fired = nullptr;
    void Trigger() override { ++*fired; }
};

/// Stage data that never arrives, and a record of whether anyone asked for it.
class FailingDelivery : public game::SongDelivery {
public:
    mutable int asked = 0;
    // Ends normally after one frame without reporting an error; the caller can learn of the
    // failure only because IsLoaded() still answers false.
    engine::Routine CheckAndDownloadMap(const game::Song&, bool, bool) override {
        ++asked;
        co_await engine::NextFrame{};
    }
    bool IsLoaded(const game::Song&) const override { return false; }
};

class SceneControllerTest : public game::test::LevelControllerTest {
protected:
    SongStarter* controller = nullptr;
    FailingDelivery delivery;
    // Counts builder runs of all the registered scenes together. It rises when a scene activates,
    // not when its background load begins, so it also shows how long an activation was held back.
    int loads = 0;
    void SetUp() override {
        LevelControllerTest::SetUp();
        PlaceholderAdsSdk::Instance().Reset();
        // The delivery is set by address and belongs to the fixture, so TearDown() has to clear it
        // before the fixture is destroyed.
        game::SongDelivery::Set(&delivery);
        // The builders capture the fixture itself, and each SetUp() registers them again so that
        // they count into the current one. Capturing the name as a pointer is enough, since string
        // literals live as long as the program.
        for (const char* name : {"Target", "Other", "Game", "GameDownToUp", "Home"})
            SceneManager::Register(name, [this, name](Scene&) {
                ++loads;
                GameObject::Create(std::string(name) + "Marker");
            });
        controller = GameObject::Create("SceneController")->AddComponent<SongStarter>();
    }
    void TearDown() override {
        game::SongDelivery::Set(nullptr);
        PlaceholderAdsSdk::Instance().Reset();
        LevelControllerTest::TearDown();
    }
    std::string Active() const {
        Scene* scene = SceneManager::GetActiveScene();
        return scene ? scene->name() : "";
    }
    // Packaged songs start without asking the delivery; passing false sends the start through the
    // failing download.
    game::Song Song(const std::string& id, bool packaged = true) {
        game::Song song;
        song.id = id;
        song.isIncludeInBuild = packaged;
        return song;
    }
};
} // namespace

// Three requests go to one controller: two scene loads and a song start. Only the first may take
// effect, so each of the two triggers fires once and a single builder runs.
TEST_F(SceneControllerTest, SceneChangeFiresTriggersShowsLoadingAndOnlyTheFirstChangeCounts) {
    int fired = 0;
    for (int i = 0; i < 2; ++i) {
        auto* trigger = GameObject::Create("Trigger")->AddComponent<CountingTrigger>();
        trigger->fired = &fired;
        controller->listTrigger.emplace_back(trigger);
    }
    controller->delayTimeBeforeLoading = 0.2f;
    controller->LoadScene("Target");
    controller->LoadScene("Other");
    controller->StartCoroutine(controller->StartSongCor(Song("alpha"), game::GameMode::FreePlay,
                                                        game::GameDifficulty::easy, false, true));
    Frames(15); // 0.25 s of the 0.3 s wait: loaded in the background, not active
    EXPECT_EQ(fired, 2);
    ASSERT_TRUE(controller->sceneLoadOperation);
    EXPECT_EQ(controller->sceneLoadOperation->sceneName, "Target");
    // Progress resting at 0.9 means the scene is loaded but its activation is still held back.
    EXPECT_FLOAT_EQ(controller->sceneLoadOperation->progress(), 0.9f);
    EXPECT_TRUE(game::SceneLoading::Instance()->IsShown());
    EXPECT_EQ(Active(), "Test");
    // 15 + 10 frames make about 0.42 s, past the 0.3 s wait, so the held scene has become active.
    Frames(10);
    EXPECT_EQ(Active(), "Target");
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(fired, 2);
}

// No builder is registered under "Nowhere". If the failed request kept the guard, the valid one
// after it would be ignored and the active scene would never become "Target".
TEST_F(SceneControllerTest, UnknownSceneReleasesTheGuard) {
    controller->LoadScene("Nowhere");
    EXPECT_FALSE(controller->isSceneChanging);
    controller->LoadScene("Target");
    Frames(12);
    EXPECT_EQ(Active(), "Target");
}

TEST_F(SceneControllerTest, InterstitialIsOfferedFromTheLaunchThresholdOn) {
    struct Case {
        int launches;
        AdOutcome outcome;
        int adsShown;
        // Whether the scene is already active while the test has not yet closed the ad.
        bool activeBeforeClose;
    };
    const Case cases[] = {
        {1, AdOutcome::SHOWN, 0, true},  // below the threshold of 2: never asks
        {2, AdOutcome::SHOWN, 1, false}, // at it: the ad covers the change until it closes
        {7, AdOutcome::NONE, 0, true},   // nothing to show: the scene activates at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.launches);
        // Each case needs a new controller, because one that has started a change ignores further
        // requests.
        controller = GameObject::Create("SceneController")->AddComponent<SongStarter>();
        PlaceholderAdsSdk::Instance().Reset();
        PlaceholderAdsSdk::Instance().outcome = c.outcome;
        game::AdsManager& ads = game::AdsManager::Instance();
        ads.ResetForTests();
        ads.secondsSinceStart = [] { return 1000.0; }; // past every interval
        ads.Init(true);
        Frames(2); // the SDK starts and the ads load
        game::PlayerDataStore::SetPlayGameCount(c.launches);
        // The count carries over from case to case, so only the difference belongs to this one.
        const int before = loads;
        controller->LoadScene("Target");
        // 30 frames are 0.5 s, so an ad that was shown is still counting down when the next checks
        // run.
        Frames(30); // the ad counts down for 3 s
        EXPECT_EQ(PlaceholderAdsSdk::Instance().shownCount(), c.adsShown);
        EXPECT_EQ(loads - before, c.activeBeforeClose ? 1 : 0);
        PlaceholderAdsSdk::Instance().Close();
        Frames(4); // the close event, then the caller's close step a frame later
        // This difference is what proves the change in the later cases: "Target" is already active
        // there from the case before, so its name alone would show nothing.
        EXPECT_EQ(loads - before, 1);
        EXPECT_EQ(Active(), "Target");
    }
}

TEST_F(SceneControllerTest, SongStartHandsTheSongToTheLevelControllerAndActivatesTheModesGameScene) {
    // The requested song is the second of the catalogue, so finding it current shows that the
    // start selected it rather than leaving the first.
    game::LevelController* level = Create(game::test::Catalogue({{"alpha", 1}, {"beta", 1}}));
    level->SetGameMode(game::GameMode::FreePlayNoteUp); // the callers make the mode current first
    controller->StartCoroutine(controller->PrepareSongCor(Song("beta"), game::GameMode::FreePlayNoteUp,
                                                          game::GameDifficulty::hard, false));
    Frames(12);
    EXPECT_EQ(Active(), "GameDownToUp");
    EXPECT_EQ(level->gameMode, game::GameMode::FreePlayNoteUp);
    EXPECT_EQ(level->gameDifficultMode, game::GameDifficulty::hard);
    ASSERT_NE(level->GetCurrentSong(), nullptr);
    EXPECT_EQ(level->GetCurrentSong()->id, "beta");
    EXPECT_EQ(delivery.asked, 0); // a built-in song never asks for its stage data
}

TEST_F(SceneControllerTest, FailedDownloadEndsTheLoadingAndShowsThePopupWhoseOkGoesHome) {
    Create(game::test::Catalogue({{"alpha", 1}}));
    game::CommonPopup* popup = game::CommonPopup::AddToScene();
    ASSERT_NE(popup, nullptr);
    bool called = false;
    // The song is not packaged, so the start asks the delivery once, finds the stage data still
    // absent and stops before the callback and the game scene.
    controller->StartCoroutine(controller->StartSongCor(Song("alpha", false), game::GameMode::FreePlay,
                                                        game::GameDifficulty::easy, false, true,
                                                        [&] { called = true; }));
    Frames(30);
    EXPECT_EQ(delivery.asked, 1);
    EXPECT_FALSE(called);
    EXPECT_EQ(Active(), "Test");
    EXPECT_FALSE(game::SceneLoading::Instance()->IsShown());
    ASSERT_TRUE(popup->IsShown());
    EXPECT_TRUE(popup->button1->gameObject()->activeSelf());
    EXPECT_TRUE(popup->button2->gameObject()->activeSelf());
    EXPECT_FALSE(popup->button3->gameObject()->activeSelf());
    EXPECT_EQ(popup->button1Text->text(), "OK");
    popup->OnClickOutContainer(); // touching outside does not close it
    EXPECT_TRUE(popup->IsShown());
    // The guard stays taken: a second start on this controller does nothing.
    controller->StartCoroutine(controller->StartSongCor(Song("alpha"), game::GameMode::FreePlay,
                                                        game::GameDifficulty::easy, false, true));
    // The song of this second start is packaged and would reach its game scene within these 12
    // frames, so staying on "Test" shows that the guard blocked it.
    Frames(12);
    EXPECT_EQ(Active(), "Test");
    popup->OnClickButton1();
    Frames(2);
    EXPECT_EQ(Active(), "Home");
}

// The same failure as above, but with no popup in the scene there is no OK to wait for, so the
// controller changes to "Home" by itself.
TEST_F(SceneControllerTest, FailedDownloadWithoutPopupGoesHomeAtOnce) {
    Create(game::test::Catalogue({{"alpha", 1}}));
    controller->StartCoroutine(controller->StartSongCor(Song("alpha", false), game::GameMode::FreePlay,
                                                        game::GameDifficulty::easy, false, true));
    Frames(30);
    EXPECT_EQ(Active(), "Home");
}

TEST_F(SceneControllerTest, StartSongLoadsTheGameSceneAndRunsTheCallback) {
    game::LevelController* level = Create(game::test::Catalogue({{"alpha", 1}}));
    bool called = false;
    // The callback captures a local by reference, so the frames that run it must pass before the
    // test returns.
    controller->StartCoroutine(controller->StartSongCor(Song("alpha"), game::GameMode::FreePlay,
                                                        game::GameDifficulty::easy, false, true,
                                                        [&] { called = true; }));
    Frames(12);
    EXPECT_TRUE(called);
    EXPECT_EQ(Active(), "Game");
    EXPECT_EQ(level->GetCurrentSong()->id, "alpha");
}

// The landscape list's rising notes play upright: only the falling-note landscape game turns.
TEST_F(SceneControllerTest, OnlyTheLandscapeGameSceneTurnsTheScreen) {
    using engine::gfx::ScreenOrientation;
    // The order matters because the window keeps its orientation between rows. "Home" after
    // "GameLandscape" checks the turn back to upright, the two rising-note scenes must then leave
    // it upright, and the last row leaves the window in portrait.
    const std::pair<const char*, ScreenOrientation> cases[] = {
        {"GameLandscape", ScreenOrientation::LANDSCAPE_LEFT},   {"Home", ScreenOrientation::PORTRAIT},
        {"GameDownToUpLandscape", ScreenOrientation::PORTRAIT}, {"GameDownToUp", ScreenOrientation::PORTRAIT},
        {"GameLandscape", ScreenOrientation::LANDSCAPE_LEFT},   {"Home", ScreenOrientation::PORTRAIT},
    };
    for (const auto& [scene, orientation] : cases) {
        game::SceneController::SetScreenOrientation(scene);
        EXPECT_EQ(engine::gfx::Window::Instance().orientation(), orientation) << scene;
    }
}

// The choice is stored under the active scene's name followed by "subScene", here "TestsubScene",
// and is matched against the names of the objects in subScenes.
TEST_F(SceneControllerTest, SubScreenIsRememberedPerSceneAndReopenedOnStart) {
    auto* weeks = GameObject::Create("Weeks");
    auto* songs = GameObject::Create("Songs");
    weeks->SetActive(false);
    songs->SetActive(false);
    controller->subScenes = {weeks, songs};
    controller->OpenSubScreen("");
    EXPECT_EQ(controller->currentSubScene, ""); // never written: nothing opens
    EXPECT_FALSE(weeks->activeSelf());

    controller->OpenSubScreen("Songs");
    EXPECT_EQ(engine::store::PreferenceStore::Default().GetString("TestsubScene", ""), "Songs");
    // Hidden again by hand, so that finding it active below can only come from the second
    // controller.
    songs->SetActive(false);
    auto* later = GameObject::Create("Later")->AddComponent<SongStarter>();
    // Must be filled before the next frame, since Start searches this list for the remembered
    // name.
    later->subScenes = {weeks, songs};
    Frames(1); // Start reopens the remembered one
    EXPECT_EQ(later->currentSubScene, "Songs");
    EXPECT_TRUE(songs->activeSelf());

    later->OpenSubScreen("Missing"); // stored even though nothing matches
    EXPECT_EQ(engine::store::PreferenceStore::Default().GetString("TestsubScene", ""), "Missing");
    later->OnCloseSubScreen();
    // The fallback differs from the expected value, so a missing entry would fail here: closing
    // has to leave an entry that is stored but blank.
    EXPECT_EQ(engine::store::PreferenceStore::Default().GetString("TestsubScene", "x"), "");
}

// The number in a scene name is not always the version asked for: version 0 of mode select gives
// "ModeSelect2", and version 2 gives "ModeSelect4" for all four roles. For the result scene, 3 is
// appended as it is, while 0 and -1 fall back to the plain name.
TEST_F(SceneControllerTest, SceneNamesFollowTheirVersions) {
    EXPECT_EQ(game::SceneNames::ModeSelectScenesFor(0).modeSelect, "ModeSelect2");
    EXPECT_EQ(game::SceneNames::ModeSelectScenesFor(0).levelSelect, "LevelSelect2");
    const auto v2 = game::SceneNames::ModeSelectScenesFor(2);
    for (const std::string& name : {v2.modeSelect, v2.levelSelect, v2.challenge, v2.levelSelectCharacterTest})
        EXPECT_EQ(name, "ModeSelect4");
    EXPECT_EQ(game::SceneNames::GameResultSceneFor(3), "GameResult3");
    EXPECT_EQ(game::SceneNames::GameResultSceneFor(0), "GameResult");
    EXPECT_EQ(game::SceneNames::GameResultSceneFor(-1), "GameResult");
}
