// Escape on the menus goes where each screen's Back button goes, one step per press.

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/scenes/AchievementScenes.h"
#include "game/scenes/ChallengeScenes.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SettingsScenes.h"
#include "game/screens/modeselect/ModeSelectController.h"
#include "support/EngineFixture.h"

#include <functional>
#include <string>

using namespace engine;
using game::ModeSelectController;

namespace {
// The helpers run the frames their action needs, so a test can check the outcome on its next line.
// Taps and key presses go in as scripted input, which takes effect only while frames run.
class BackKeyTest : public testsupport::EngineTest {
protected:
    // The base fixture starts first and the preferences are wiped before the player values are
    // set, so the wipe cannot take away what this setup writes.
    void SetUp() override {
        EngineTest::SetUp();
        store::PreferenceStore::Default().DeleteAll();
        game::PlayerDataStore::SetPlayGameCount(3);
        // This is a static that outlives the test, so TearDown puts it back to false.
        game::PlayerDataStore::IsLoginBonusShown = true;
        game::GameConfig::MODE_SELECT_VERSION = 2;
        game::RegisterGameScenes();
    }
    // Undoes SetUp in reverse: the statics and the store are reset while the engine is still up,
    // and the base fixture is taken down last.
    void TearDown() override {
        game::PlayerDataStore::IsLoginBonusShown = false;
        game::GameConfig::ResetToDefaults();
        store::PreferenceStore::Default().DeleteAll();
        EngineTest::TearDown();
    }
    // Three frames run after the load so that a caller may tap a button of the new scene at once.
    void Open(const std::string& scene) {
        SceneManager::LoadScene(scene);
        Frames(3);
    }
    // Finds an active button by its object's name and touches the middle of its screen rectangle.
    // The loop does not stop at a match, so with several active buttons of one name the last one
    // found is tapped; a caller who needs a certain one must give it a name of its own.
    void Tap(const std::string& buttonName) {
        GameObject* target = nullptr;
        for (ui::Button* button : FindObjectsOfType<ui::Button>())
            if (button->gameObject()->name == buttonName && button->gameObject()->activeInHierarchy())
                target = button->gameObject();
        // A failed assertion leaves only this helper, not the test that called it, so callers that
        // depend on the tap check its effect themselves.
        ASSERT_NE(target, nullptr) << buttonName;
        const Vec2 at = target->GetComponent<ui::RectTransform>()->GetScreenRect().Center();
        auto script = std::make_shared<input::ScriptedInput>();
        // The finger goes down in frame 1 and up in frame 2; the four frames run below cover both
        // and leave two for the button's action.
        script->Down(input::ScriptedInput::When::Frame(1), 0, at);
        script->Up(input::ScriptedInput::When::Frame(2), 0, at);
        script->Play();
        Frames(4);
    }
    static std::string SceneName() { return SceneManager::GetActiveScene()->name(); }
};
} // namespace

// Each screen is reached as the player reaches it; after the press the screen stays where the
// Back button leads, so one press never goes back two steps.
TEST_F(BackKeyTest, EscapeGoesBackOneStepFromTheMenus) {
    const std::string home = game::SceneNames::SCENE_HOME;
    const std::string modes = game::SceneNames::SCENE_MODE_SELECT();
    const std::string settings = game::SettingsSceneNames::SCENE_SETTING;
    // One row per way into a screen. An empty panel skips the check before the press, and
    // panelAfter is compared only where Escape leads to mode select.
    struct Case {
        const char* name;
        std::function<void()> open;
        std::string panel;           ///< the mode select panel open before the press
        std::string scene;           ///< where Escape leads
        std::string panelAfter = ""; ///< the mode select panel open there
    } cases[] = {
        {"mode select", [&] { Open(modes); }, "", home},
        {"free play", [&] { Open(modes), Tap("FreePlayButton"); }, ModeSelectController::SUBSCENE_FREE_PLAY,
         modes},
        {"story", [&] { Open(modes), Tap("StoryModeButton"); }, ModeSelectController::SUBSCENE_STORY_MODE,
         modes},
        {"character pickers", [&] { Open(game::SceneNames::SCENE_CHARACTER_SELECT); }, "", home},
        {"settings from mode select", [&] { Open(modes), Tap("SettingsButton"); }, "", modes},
        {"music delay", [&] { Open(game::SettingsSceneNames::SCENE_MUSIC_DELAY); }, "", settings},
        {"tap calibration", [&] { Open(game::SettingsSceneNames::SCENE_ADJUST_LATENCY); }, "", settings},
        {"achievements", [&] { Open(game::SCENE_ACHIEVEMENTS); }, "", home},
        {"challenge map", [&] { Open(game::SCENE_CHALLENGE_MAP); }, "", modes},
        {"leaderboard", [&] { Open(game::SceneNames::SCENE_LEADERBOARD); }, "", modes},
        {"event", [&] { Open("lantern-festival"); }, "", modes, ModeSelectController::SUBSCENE_STORY_MODE},
        {"duel list",
         [&] {
             // The value stays for the row after this one as well; TearDown resets it.
             game::GameConfig::DUEL_MODE_UNLOCK_WEEK = -1; // open without story progress
             Open(modes), Tap("TwoRallekButton");
         },
         ModeSelectController::SUBSCENE_TWO_RALLEK, modes},
        {"character-test list", [&] { Open(modes), Tap("CharacterTestButton"); },
         ModeSelectController::SUBSCENE_CHARACTER_TEST, modes},
    };
    // The rows share one fixture with no reset between them, so each open call loads its own
    // scene, whatever the row before left showing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Mode select opens on the panel the player left last (the event leaves the story's).
        store::PreferenceStore::Default().SetString(modes + "subScene", "");
        c.open();
        // Proves that the tap opened the panel. Had the tap on free play missed, Escape would be
        // pressed on bare mode select, which is the first row's case and leads home.
        if (!c.panel.empty()) {
            ASSERT_TRUE(ModeSelectController::ins);
            ASSERT_EQ(ModeSelectController::ins->currentSubScene, c.panel);
        }
        auto script = std::make_shared<input::ScriptedInput>();
        // The key is released in the frame after it goes down, so that the next row's press counts
        // as a new one.
        script->Key(input::ScriptedInput::When::Frame(1), input::KeyCode::Escape, true);
        script->Key(input::ScriptedInput::When::Frame(2), input::KeyCode::Escape, false);
        script->Play();
        Frames(4);
        // Waits at most 300 frames for the scene to change. Where the press only closes a panel,
        // as for free play, the scene is mode select already, the loop runs no frame and the 60
        // below do the waiting.
        for (int f = 0; f < 300 && SceneName() != c.scene; ++f) Frames(1);
        Frames(60); // room for a second step, should the press have made one
        EXPECT_EQ(SceneName(), c.scene);
        if (c.scene == modes) {
            ASSERT_TRUE(ModeSelectController::ins);
            EXPECT_EQ(ModeSelectController::ins->currentSubScene, c.panelAfter);
        }
    }
}

// A choice open over a list closes first: Escape takes the choice's close button, not the list's
// Back beneath it; the next press leaves the list.
TEST_F(BackKeyTest, EscapeClosesTheDuelsCharacterChoiceBeforeLeavingTheList) {
    // The remembered panel is overwritten before the scene loads, so the start does not depend on
    // what an earlier visit stored.
    const std::string modes = game::SceneNames::SCENE_MODE_SELECT();
    store::PreferenceStore::Default().SetString(modes + "subScene", "");
    game::GameConfig::DUEL_MODE_UNLOCK_WEEK = -1;
    Open(modes);
    Tap("TwoRallekButton");
    ASSERT_TRUE(ModeSelectController::ins);
    ASSERT_EQ(ModeSelectController::ins->currentSubScene, ModeSelectController::SUBSCENE_TWO_RALLEK);
    // The top card's Play: the first song, which is open.
    GameObject* list = GameObject::Find(ModeSelectController::SUBSCENE_TWO_RALLEK);
    // The search below is limited to the duel list's children, so play buttons elsewhere in the
    // scene are not considered.
    ASSERT_NE(list, nullptr);
    GameObject* play = nullptr;
    // Screen y grows upwards here, so the greatest y is the top card. Starting from -1 lets a
    // button at y 0 count: of buttons at 0, 200 and 400 the one at 400 is kept.
    float top = -1;
    for (ui::Button* button : list->GetComponentsInChildren<ui::Button>())
        if (button->gameObject()->name == "PlayButton") {
            const Rect r = button->GetComponent<ui::RectTransform>()->GetScreenRect();
            if (r.y > top) top = r.y, play = button->gameObject();
        }
    ASSERT_NE(play, nullptr);
    // The cards' buttons share one name and Tap goes by name, so the chosen button gets a unique
    // one first.
    play->name = "TopCardPlay";
    Tap("TopCardPlay");
    GameObject* choice = GameObject::Find("DuelDetailPanel");
    ASSERT_TRUE(choice && choice->activeInHierarchy()) << "the card's Play opens the character choice";

    // Each call plays a fresh script of one press and release, then runs 30 frames for the panel
    // to react before the caller checks.
    const auto escape = [this] {
        auto script = std::make_shared<input::ScriptedInput>();
        script->Key(input::ScriptedInput::When::Frame(1), input::KeyCode::Escape, true);
        script->Key(input::ScriptedInput::When::Frame(2), input::KeyCode::Escape, false);
        script->Play();
        Frames(30);
    };
    escape();
    // The first press may close only the choice, so the list's panel must still be the current
    // one.
    EXPECT_FALSE(choice->activeInHierarchy());
    ASSERT_TRUE(ModeSelectController::ins);
    EXPECT_EQ(ModeSelectController::ins->currentSubScene, ModeSelectController::SUBSCENE_TWO_RALLEK);
    // With the choice closed, the same key now reaches the list's own Back.
    escape();
    ASSERT_TRUE(ModeSelectController::ins);
    EXPECT_EQ(ModeSelectController::ins->currentSubScene, "");
}
