// The settings screen's own switches, pressed as a player presses them: the menu music toggle and
// the button that deletes every stored value.

#include "engine/audio/AudioService.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DeviceSafeArea.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConfig.h"
#include "game/core/services/UrlOpener.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/presentation/widgets/Setting.h"
#include "game/presentation/widgets/SoundManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SettingsScenes.h"
#include "support/EngineFixture.h"

#include <string>

using namespace engine;

namespace {
// Each test starts on a freshly loaded settings screen with an empty preference store and default
// configuration. Presses go in as scripted pointer input at a button's place on the screen, and
// the checks then read the widgets, the store, the mixer or the last opened address. A test that
// changes stored values or configuration from outside loads the scene again before it looks at the
// result.
class SettingsSceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The store and the configuration are reset before the scene loads, because the screen
        // takes its first state from them.
        store::PreferenceStore::Default().DeleteAll();
        game::GameConfig::ResetToDefaults();
        game::RegisterGameScenes();
        SceneManager::LoadScene(game::SettingsSceneNames::SCENE_SETTING);
        Frames(3);
    }
    void TearDown() override {
        // Cleared here as well as in the notch test, since a failed ASSERT there returns before
        // its own Clear and the inset would stay for later tests.
        ui::DeviceSafeArea::Clear();
        store::PreferenceStore::Default().DeleteAll();
        EngineTest::TearDown();
    }
    // Looks among buttons only and skips those hidden by themselves or by a parent. The null
    // result is also used as proof that a button is not offered.
    static GameObject* Shown(const std::string& name) {
        for (ui::Button* button : FindObjectsOfType<ui::Button>())
            if (button->gameObject()->name == name && button->gameObject()->activeInHierarchy())
                return button->gameObject();
        return nullptr;
    }
    // Presses the centre of the button's rectangle instead of invoking onClick. The ASSERT ends
    // only this helper, so after a missing button the calling test still goes on.
    void Tap(const std::string& name) {
        GameObject* target = Shown(name);
        ASSERT_NE(target, nullptr) << name;
        const Vec2 at = target->GetComponent<ui::RectTransform>()->GetScreenRect().Center();
        auto script = std::make_shared<input::ScriptedInput>();
        script->Down(input::ScriptedInput::When::Frame(1), 0, at);
        script->Up(input::ScriptedInput::When::Frame(2), 0, at);
        script->Play();
        // Down plays on frame 1 and up on frame 2; four frames cover both and leave time for the
        // screen to react.
        Frames(4);
    }
    static float MusicLevel() {
        // The starting 1 is neither of the levels the tests expect (-80 and 0), so a parameter
        // that was not read cannot pass for a real level.
        float db = 1;
        audio::AudioService::Get().Mixer().GetFloat(game::SoundManager::MUSIC_VOLUME, db);
        return db;
    }
};

TEST_F(SettingsSceneTest, TheMenuMusicToggleStoresItsStateAndSwitchesTheMusicGroup) {
    auto* toggle = FindObjectOfType<game::Setting>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isOn) << "on when nothing is stored";
    EXPECT_TRUE(toggle->on->activeSelf());
    EXPECT_FALSE(toggle->off->activeSelf());
    Tap("MenuMusic");
    EXPECT_FALSE(toggle->isOn);
    // The fallback is the opposite of the expected value: a missing key would give 1 here, and 0
    // in the check after the second press, so both checks prove that a value was written.
    EXPECT_EQ(store::PreferenceStore::Default().GetInt("Sound", 1), 0);
    EXPECT_FALSE(toggle->on->activeSelf());
    EXPECT_TRUE(toggle->off->activeSelf());
    EXPECT_FLOAT_EQ(MusicLevel(), -80.0f);
    Tap("MenuMusic");
    EXPECT_EQ(store::PreferenceStore::Default().GetInt("Sound", 0), 1);
    EXPECT_FLOAT_EQ(MusicLevel(), 0.0f);

    // A screen opened later shows what was stored.
    store::PreferenceStore::Default().SetInt("Sound", 0);
    SceneManager::LoadScene(game::SettingsSceneNames::SCENE_SETTING);
    Frames(3);
    // The screen was built anew, so the toggle is looked up again; the earlier pointer belonged to
    // the previous scene.
    toggle = FindObjectOfType<game::Setting>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->isOn);
    EXPECT_TRUE(toggle->off->activeSelf());
}

// The values are written in two ways, through PlayerDataStore and straight into the preferences,
// and both kinds must survive the first press and be gone after the second.
TEST_F(SettingsSceneTest, ClearAllDataAsksFirstThenDeletesEveryStoredValue) {
    auto& prefs = store::PreferenceStore::Default();
    game::PlayerDataStore::SetPlayGameCount(7);
    prefs.SetInt("tap_area_position", 2);
    prefs.SetString("last_song_id", "lantern-walk");
    Tap("ClearData");
    EXPECT_TRUE(prefs.HasKey("last_song_id")) << "one press only asks";
    auto* label = Shown("ClearData")->GetComponentInChildren<ui::Text>();
    ASSERT_NE(label, nullptr);
    // The first press rewrites the button's own caption to ask for another press; only the word
    // "again" is checked, not the whole sentence.
    EXPECT_NE(label->text().find("again"), std::string::npos) << label->text();
    Tap("ClearData");
    EXPECT_FALSE(prefs.HasKey("last_song_id"));
    EXPECT_FALSE(prefs.HasKey("tap_area_position"));
    EXPECT_EQ(game::PlayerDataStore::GetPlayGameCount(), 0);
}

TEST_F(SettingsSceneTest, ThePrivacyLinkIsThereOnlyWithAnAddressAndOpensIt) {
    EXPECT_EQ(Shown("PrivacyPolicy"), nullptr) << "no address configured, no link";
    game::GameConfig::PRIVACY_POLICY_URL = "https://example.org/privacy";
    // The open screen was built without the link, so the scene is loaded again after the address
    // is set.
    SceneManager::LoadScene(game::SettingsSceneNames::SCENE_SETTING);
    Frames(3);
    Tap("PrivacyPolicy");
    EXPECT_EQ(game::LastOpenedUrl(), "https://example.org/privacy");
}

// A notch at the top of the screen: the settings keep below it, on every settings screen.
TEST_F(SettingsSceneTest, TheSettingsScreensKeepInsideTheSafeArea) {
    const Vec2 screen = ui::Canvas::ScreenSize();
    // Makes sure that a 120 pixel notch still leaves a usable area of more than 80 pixels.
    ASSERT_GT(screen.y, 200.0f);
    // Screen y grows upwards, so the notch is cut from the height: on a screen 1920 high the area
    // runs from 0 to 1800, and a title at y 1700 may be at most 100 high.
    const float safeTop = screen.y - 120.0f;
    ui::DeviceSafeArea::Set({0, 0, screen.x, safeTop});
    for (const char* scene :
         {game::SettingsSceneNames::SCENE_SETTING, game::SettingsSceneNames::SCENE_ADJUST_LATENCY,
          game::SettingsSceneNames::SCENE_MUSIC_DELAY}) {
        SCOPED_TRACE(scene);
        SceneManager::LoadScene(scene);
        Frames(3);
        ui::RectTransform* title = nullptr;
        for (auto* rect : FindObjectsOfType<ui::RectTransform>())
            if (rect->gameObject()->name == "Title" && rect->gameObject()->activeInHierarchy()) title = rect;
        ASSERT_NE(title, nullptr);
        const Rect r = title->GetScreenRect();
        // The half pixel allows for rounding in the layout.
        EXPECT_LE(r.y + r.height, safeTop + 0.5f) << "the title reaches into the notch";
    }
    ui::DeviceSafeArea::Clear();
}

} // namespace
