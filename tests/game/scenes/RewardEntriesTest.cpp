#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/progression/rewards/GachaPopup.h"
#include "game/progression/rewards/LoginBonusPopup.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/HomeController.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class RewardEntriesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store::PreferenceStore::Default().DeleteAll();
        game::PlayerDataStore::IsLoginBonusShown = false;
        game::RegisterGameScenes();
    }
    void TearDown() override {
        game::PlayerDataStore::IsLoginBonusShown = false;
        game::GameConfig::ResetToDefaults();
        store::PreferenceStore::Default().DeleteAll();
        EngineTest::TearDown();
    }
    void Open(const std::string& scene) {
        SceneManager::LoadScene(scene);
        Frames(3);
    }
    // A key's press and release as the player makes them, one frame apart.
    void Tap(input::KeyCode key) {
        auto script = std::make_shared<input::ScriptedInput>();
        script->Key(input::ScriptedInput::When::Frame(1), key, true);
        script->Key(input::ScriptedInput::When::Frame(2), key, false);
        script->Play();
        Frames(6);
    }
    void Tap(GameObject* target) {
        const Vec2 at = target->GetComponent<ui::RectTransform>()->GetScreenRect().Center();
        auto script = std::make_shared<input::ScriptedInput>();
        script->Down(input::ScriptedInput::When::Frame(1), 0, at);
        script->Up(input::ScriptedInput::When::Frame(2), 0, at);
        script->Play();
        Frames(4);
    }
    static GameObject* Find(const std::string& name) {
        for (ui::Button* button : FindObjectsOfType<ui::Button>())
            if (button->gameObject()->name == name && button->gameObject()->activeInHierarchy())
                return button->gameObject();
        return nullptr;
    }
    template <class Popup>
    static bool Shown() {
        for (auto* popup : FindObjectsOfType<Popup>())
            if (popup->gameObject()->activeInHierarchy()) return true;
        return false;
    }
};
} // namespace

// The first start of the home screen on a claimable day opens the popup; later starts in the same
// run leave it closed.
TEST_F(RewardEntriesTest, TheLoginBonusOpensByItselfOncePerRunOnTheFirstScreen) {
    Open(game::SceneNames::SCENE_HOME);
    EXPECT_EQ(game::PlayerDataStore::GetLoginDay("daily"), 1);
    EXPECT_TRUE(Shown<game::LoginBonusPopup>()) << "day 1 is claimable";
    Open(game::SceneNames::SCENE_MODE_SELECT());
    Open(game::SceneNames::SCENE_HOME);
    EXPECT_FALSE(Shown<game::LoginBonusPopup>());
}

// Return stands for a tap on Start, so while the popup that opened by itself covers Start it does
// not start the game underneath; once the popup is closed it does.
TEST_F(RewardEntriesTest, ReturnDoesNotPressStartThroughTheLoginBonus) {
    Open(game::SceneNames::SCENE_HOME);
    auto* home = FindObjectOfType<game::HomeController>();
    ASSERT_NE(home, nullptr);
    for (int f = 0; f < 600 && !home->isStartupDone; ++f) Frames(1);
    if (GameObject* skip = Find("SkipIntro")) Tap(skip); // a first run's intro
    ASSERT_TRUE(Shown<game::LoginBonusPopup>());
    Tap(input::KeyCode::Return);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), game::SceneNames::SCENE_HOME);
    ASSERT_TRUE(Shown<game::LoginBonusPopup>()) << "the key presses nothing on the popup either";

    GameObject* close = Find("CloseButton");
    ASSERT_NE(close, nullptr);
    Tap(close);
    ASSERT_FALSE(Shown<game::LoginBonusPopup>());
    Tap(input::KeyCode::Return);
    EXPECT_NE(SceneManager::GetActiveScene()->name(), game::SceneNames::SCENE_HOME);
}

// The home screen has the gacha button but never opens it by itself; mode select opens the first
// affordable gacha once.
TEST_F(RewardEntriesTest, AnAffordableGachaOpensByItselfOnceOnModeSelect) {
    game::GameConfig::GACHA_SYSTEM_ENABLE = 1;
    game::PlayerDataStore::IsLoginBonusShown = true;
    game::PlayerDataStore::SetGachaItemCount("star_ticket", 5);
    Open(game::SceneNames::SCENE_HOME);
    EXPECT_FALSE(Shown<game::GachaPopup>());
    Open(game::SceneNames::SCENE_MODE_SELECT());
    EXPECT_TRUE(Shown<game::GachaPopup>());
    EXPECT_TRUE(game::PlayerDataStore::IsGachaShown("gacha_star"));
    Open(game::SceneNames::SCENE_MODE_SELECT());
    EXPECT_FALSE(Shown<game::GachaPopup>()) << "shown once";
}
