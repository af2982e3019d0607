// The settings screen's selectors: each step wraps at its ends, is stored, and reaches the engine
// (frame rate, quality) at once.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/RenderQuality.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/DisplaySettings.h"
#include "game/core/settings/SettingController.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <functional>
#include <random>
#include <string>

namespace {
namespace fs = std::filesystem;
using engine::store::PreferenceStore;
using game::DisplaySettings;
using game::GameConfig;
using game::SettingController;

// Gives each test a running engine and a private preference store, with settings back at their
// defaults, so a case starts from the value it sets itself.
class SettingSelectorsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The random suffix gives each test a folder of its own, so runs at the same time do not
        // share one prefs.db.
        root_ = fs::temp_directory_path() / ("ostrebay-selectors-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_);
        ASSERT_TRUE(PreferenceStore::OpenDefault(root_ / "prefs.db"));
        GameConfig::ResetToDefaults();
        DisplaySettings::Reset();
        // The cache is static and outlives a test. It is put back to -1 here and in TearDown so
        // that a refresh rate found by one test is not reused by the next.
        SettingController::maxRefreshRateCache = -1;
    }
    void TearDown() override {
        // The engine part goes down while the store is still open. The folder is deleted last,
        // after the store has let go of prefs.db inside it.
        EngineTest::TearDown();
        PreferenceStore::CloseDefault();
        DisplaySettings::Reset();
        SettingController::maxRefreshRateCache = -1;
        fs::remove_all(root_);
    }
    // Returns a screen that has already run Start. A test that needs particular display modes must
    // set them before calling this, because the options are built in that one frame.
    SettingController* Screen() {
        auto* go = engine::GameObject::Create("Settings");
        auto* screen = go->AddComponent<SettingController>();
        Frames(1); // Start builds the frame-rate options
        return screen;
    }
    fs::path root_;
};

TEST_F(SettingSelectorsTest, EachStepWrapsAtItsEndsAndIsStored) {
    // Both last indexes come from the lists themselves, so adding a language or a quality level
    // does not break the wrap cases.
    const int lastQuality = static_cast<int>(DisplaySettings::QualityLevelNames().size()) - 1;
    const int lastLanguage = static_cast<int>(GameConfig::LANGUAGE_CODES.size()) - 1;
    using Step = void (SettingController::*)();
    // One row per button: before stores a starting value through the static setter, step is the
    // handler the button calls, and after reads the result back through the static getters.
    // Sensitivity is the selector that clamps instead of wrapping: a step is 0.1, so 9.95 would
    // become 10.05 but stops at 10, and 0.55 would become 0.45 but stops at 0.5.
    struct Case {
        const char* name;
        std::function<void()> before;
        Step step;
        std::function<bool()> after;
    } const cases[] = {
        {"previous language at 0 goes to the last", [] { SettingController::CurrentLanguage(0); },
         &SettingController::OnPreviousLanguageIndex,
         [&] { return SettingController::CurrentLanguage() == lastLanguage; }},
        {"next language at the last goes to 0", [&] { SettingController::CurrentLanguage(lastLanguage); },
         &SettingController::OnNextLanguageIndex, [] { return SettingController::CurrentLanguage() == 0; }},
        {"minus quality at 0 goes to the highest, applied", [] { SettingController::Quality(0); },
         &SettingController::OnMinusQuality,
         [&] {
             // The stored setting and the engine's level are compared separately, since a handler
             // could store the new quality and forget to apply it.
             return SettingController::Quality() == lastQuality &&
                    engine::gfx::RenderQuality::Level() == lastQuality;
         }},
        {"plus quality at the highest goes to 0, applied", [&] { SettingController::Quality(lastQuality); },
         &SettingController::OnAddQuality,
         [] { return SettingController::Quality() == 0 && engine::gfx::RenderQuality::Level() == 0; }},
        {"minus tap area at LOW goes to HIGH", [] { SettingController::TapAreaPositionSetting(0); },
         &SettingController::OnMinusTapAreaPosition,
         [] {
             // Setting 2 is the index of HIGH, and TapAreaPosition turns that index into the line
             // height used in play. Checking both covers the step and the mapping.
             return SettingController::TapAreaPositionSetting() == 2 &&
                    SettingController::TapAreaPosition() == GameConfig::LINE_POSITION_Y_HIGH;
         }},
        {"plus tap area at HIGH goes to LOW", [] { SettingController::TapAreaPositionSetting(2); },
         &SettingController::OnAddTapAreaPosition,
         [] { return SettingController::TapAreaPositionSetting() == 0; }},
        {"sensitivity 9.95 plus a step stops at 10", [] { SettingController::PlayerSensitivity(9.95f); },
         &SettingController::OnAddTilesHopePlayerSensitivity,
         [] { return SettingController::PlayerSensitivity() == 10.0f; }},
        {"sensitivity 0.55 minus a step stops at 0.5", [] { SettingController::PlayerSensitivity(0.55f); },
         &SettingController::OnMinusTilesHopPlayerSensitivity,
         [] { return SettingController::PlayerSensitivity() == 0.5f; }},
        {"sensitivity steps stay on the tenths", [] { SettingController::PlayerSensitivity(2.7f); },
         &SettingController::OnAddTilesHopePlayerSensitivity,
         [] { return SettingController::PlayerSensitivity() == 2.8f; }},
        {"the note direction alternates", [] { SettingController::CurrentNoteDirection(1); },
         &SettingController::OnNoteDirectionClick,
         [] { return SettingController::CurrentNoteDirection() == 0; }},
    };
    // One screen serves all the rows. That works because each row sets its own start value and
    // none relies on the row before it.
    SettingController* screen = Screen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The value is set after the screen was built, so a handler must work from the current
        // setting and not from a copy taken in Start.
        c.before();
        (screen->*c.step)();
        // EXPECT, not ASSERT, so one broken selector does not hide the rows after it; the trace
        // names the row.
        EXPECT_TRUE(c.after());
    }
}

TEST_F(SettingSelectorsTest, FrameRatesOfferTheScreensHighestAndReachTheEngine) {
    // Must come before Screen(), which builds the options from these modes.
    DisplaySettings::SetSupportedResolutions({{1920, 1080, 60}, {1920, 1080, 120}});
    SettingController* screen = Screen();
    // 120 comes from the second mode, while 30 is offered although no mode runs at it.
    EXPECT_EQ(screen->fpsOptions, (std::vector<int>{30, 60, 120}));
    EXPECT_EQ(screen->fpsOptionIndex, 2); // the default is the highest
    // Index 2 is the last of three options, so increasing wraps to index 0, which is 30.
    // Decreasing from there wraps back to index 2, which is 120.
    screen->OnIncreaseFPS();
    EXPECT_EQ(SettingController::FPS(), 30);
    EXPECT_EQ(engine::Engine::Instance().targetFrameRate(), 30);
    screen->OnDecreaseFPS();
    EXPECT_EQ(SettingController::FPS(), 120);
    EXPECT_EQ(engine::Engine::Instance().targetFrameRate(), 120);
}

} // namespace
