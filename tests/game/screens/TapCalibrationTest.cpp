/*
 * Checks the latency screen on which the player taps as a moving note reaches a line. The
 * calculation is tested first on its own: line times follow from a start and a beat, each tap is
 * measured against the nearest of them, and a verdict says whether the taps agree. The scene tests
 * then open the screen, read its line times, and play key or touch events stamped a known lateness
 * after them. What they check is the stored delay, the text shown and which screen is open
 * afterwards.
 */
#include "game/screens/settings/TapCalibration.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/SettingController.h"
#include "game/scenes/SettingsScenes.h"
#include "game/screens/settings/SettingAdjustLatencyAudioController.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using engine::input::InputEvent;
using engine::input::KeyCode;
using engine::input::ScriptedInput;
using game::SettingAdjustLatencyAudioController;
using game::SettingController;
using game::TapCalibration;
using game::TapMeasurement;

TEST(TapCalibrationTest, TheReadingOfATapIsItsHeightInWholeStepsWithHalvesToEven) {
    // One step is 10 ms, or 3.5 units of height, and heights above the line are early and so
    // negative. 5.25 units are 1.5 steps, which round to 2 and read -20.
    struct Case {
        float y;
        int reading;
    };
    // 35 units below the line is 100 ms late; 1.5 steps round to 2, 0.5 steps to 0.
    for (const Case c :
         {Case{-35.0f, 100}, Case{5.25f, -20}, Case{1.75f, 0}, Case{-1.75f, 0}, Case{0.0f, 0}}) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(TapCalibration::ReadingForHeight(c.y), c.reading);
    }
}

TEST(TapCalibrationTest, TooFewOrScatteredTapsAreNoMeasurement) {
    TapCalibration cal;
    cal.Begin(10.0, 1.0); // the note reaches the line at 11, 13, 15, ...
    EXPECT_EQ(cal.Measure().verdict, TapMeasurement::Verdict::NoTaps);
    // One tap short of the minimum, all equally late, so their number alone is the reason for the
    // refusal.
    for (int k = 0; k < TapCalibration::MIN_TAPS - 1; ++k) cal.AddTap(cal.LineTime(k) + 0.02);
    EXPECT_EQ(cal.Measure().verdict, TapMeasurement::Verdict::TooFewTaps);

    // Only the taps are dropped; the rhythm set by Begin stays, so the line times remain valid.
    cal.ClearTaps();
    // Four taps are enough in number, so the verdict here comes from the spread alone: 300 - (-50)
    // ms.
    const double lateness[] = {0.0, 0.3, -0.05, 0.1}; // 350 ms from earliest to latest
    for (int k = 0; k < 4; ++k) cal.AddTap(cal.LineTime(k) + lateness[k]);
    const TapMeasurement m = cal.Measure();
    EXPECT_EQ(m.verdict, TapMeasurement::Verdict::Uneven);
    EXPECT_NEAR(m.spreadMs, 350.0, 1e-6);

    // Each tap counts against the nearest arrival, also one that is early for the next cycle.
    cal.ClearTaps();
    // The note is due at 17 s here, so a tap at 16.96 s is 40 ms early and not 1960 ms late for 15
    // s. The next tap, at 11.9 s, is 900 ms after 11 s and 1100 ms before 13 s, so it counts as
    // late.
    EXPECT_NEAR(cal.AddTap(cal.LineTime(3) - 0.04), -40.0, 1e-6);
    EXPECT_NEAR(cal.AddTap(cal.LineTime(0) + 0.9), 900.0, 1e-6);
}

class TapCalibrationSceneTest : public testsupport::EngineTest {
protected:
    // Each test gets a preference database in its own temporary directory, opened before the
    // settings are reset, so that a saved delay can come only from the test itself.
    void SetUp() override {
        EngineTest::SetUp();
        root_ =
            fs::temp_directory_path() / ("ostrebay-calibration-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_);
        ASSERT_TRUE(engine::store::PreferenceStore::OpenDefault(root_ / "prefs.db"));
        game::GameConfig::ResetToDefaults();
        SettingController::CurrentAudioOutputDeviceSelected.clear();
        game::RegisterSettingsScenes();
    }
    // The engine stops before the store is closed, and the store is closed before its files are
    // removed.
    void TearDown() override {
        EngineTest::TearDown();
        engine::store::PreferenceStore::CloseDefault();
        fs::remove_all(root_);
    }
    // The line times can be read as soon as this returns, since the rhythm is already running
    // after the first frame.
    SettingAdjustLatencyAudioController* Open() {
        engine::SceneManager::LoadScene(game::SettingsSceneNames::SCENE_ADJUST_LATENCY);
        Frames(1);
        return engine::FindObjectOfType<SettingAdjustLatencyAudioController>();
    }
    // Space pressed at each given run-clock time (the event's own time), then Return.
    void TapAt(const std::vector<double>& times) {
        auto script = std::make_shared<ScriptedInput>();
        // The script counts its times from the moment it is played, while an event's stamp is on
        // the run clock. One reading of the clock converts between the two for all events.
        const double now = engine::Time::realtimeSinceStartup();
        for (double t : times) {
            InputEvent down = InputEvent::Key(KeyCode::Space, true);
            // The event is handled in some frame at or after t; this stamp keeps the exact time,
            // so frame length doesn't enter the measurement.
            down.time = t;
            script->Add(ScriptedInput::When::Time(t - now), down);
            // The key must come up before the next tap, or that tap would not be a new press.
            script->Add(ScriptedInput::When::Time(t - now + 0.1), InputEvent::Key(KeyCode::Space, false));
        }
        // Return follows half a second after the last tap, when every tap has been handled.
        // `times` must not be empty, because its last element is read here.
        script->Add(ScriptedInput::When::Time(times.back() - now + 0.5),
                    InputEvent::Key(KeyCode::Return, true));
        script->Add(ScriptedInput::When::Time(times.back() - now + 0.6),
                    InputEvent::Key(KeyCode::Return, false));
        script->Play();
        // Runs until one second after the last tap, which leaves 0.4 s after Return is released
        // for the screen to react.
        Frames(static_cast<int>((times.back() - now + 1.0) * 60));
    }
    // The middle of the named control on screen.
    static engine::Vec2 CentreOf(const std::string& name) {
        for (auto* rect : engine::FindObjectsOfType<engine::ui::RectTransform>())
            if (rect->gameObject()->name == name && rect->gameObject()->activeInHierarchy()) {
                const engine::Rect r = rect->GetScreenRect();
                return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
            }
        ADD_FAILURE() << name << " is not on screen";
        return {};
    }
    fs::path root_;
};

// The mouse or a finger on the pad: each press is timed by its own event, as a key is.
TEST_F(TapCalibrationSceneTest, PressesOnThePadAreMeasuredFromTheirEventTimesAndDoneSaves) {
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    const engine::Vec2 pad = CentreOf("TapPad");
    auto script = std::make_shared<ScriptedInput>();
    const double now = engine::Time::realtimeSinceStartup();
    double last = now;
    for (int k = 0; k < 5; ++k) {
        // 37 ms is more than two frames and not a whole number of them, so a measurement taken
        // from frame times would miss the 1 ms tolerance.
        const double t = screen->calibration().LineTime(k) + 0.037;
        InputEvent down = InputEvent::TouchDown(3, pad);
        down.time = t;
        script->Add(ScriptedInput::When::Time(t - now), down);
        script->Add(ScriptedInput::When::Time(t - now + 0.1), InputEvent::TouchUp(3));
        last = t;
    }
    script->Play();
    // Half a second after the last press also covers its release, 0.1 s after it.
    Frames(static_cast<int>((last - now + 0.5) * 60));
    ASSERT_EQ(screen->calibration().taps().size(), 5u);
    for (double late : screen->calibration().taps()) EXPECT_NEAR(late, 37.0, 1.0);
    const engine::Vec2 done = CentreOf("Done");
    engine::input::InputSystem::Instance()->Push(InputEvent::TouchDown(4, done));
    Frames(1);
    engine::input::InputSystem::Instance()->Push(InputEvent::TouchUp(4));
    Frames(3);
    EXPECT_NEAR(SettingController::GetTimeNoteDelay(""), 37.0f, 1.0f);
}

TEST_F(TapCalibrationSceneTest, TapsThirtySevenMillisecondsLateAreMeasuredFromTheirEventTimesAndSaved) {
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    std::vector<double> taps;
    for (int k = 0; k < 5; ++k) taps.push_back(screen->calibration().LineTime(k) + 0.037);
    TapAt(taps);
    EXPECT_NEAR(SettingController::GetTimeNoteDelay(""), 37.0f, 1.0f);
    // Done went back to the settings screen, which shows the saved value.
    auto* settings = engine::FindObjectOfType<SettingController>();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->txtDelayTime);
    // The stored mean may differ slightly from 37; the settings screen shows it in whole
    // milliseconds.
    EXPECT_EQ(settings->txtDelayTime->text(), "37ms");
}

TEST_F(TapCalibrationSceneTest, UnevenOrTooFewTapsSaveNothingAndSaySo) {
    // The stored 55 must survive both rows; a refused measurement that still saved would replace
    // it.
    SettingController::SetTimeNoteDelay(55.0f, "");
    // Five taps spread over 500 ms, from -100 to 400, and then two taps that agree but are too
    // few.
    for (const std::vector<double>& lateness :
         {std::vector<double>{0.0, 0.4, -0.1, 0.2, 0.05}, std::vector<double>{0.03, 0.03}}) {
        auto* screen = Open();
        ASSERT_NE(screen, nullptr);
        std::vector<double> taps;
        for (std::size_t k = 0; k < lateness.size(); ++k)
            taps.push_back(screen->calibration().LineTime(static_cast<long long>(k)) + lateness[k]);
        TapAt(taps);
        EXPECT_EQ(SettingController::GetTimeNoteDelay(""), 55.0f);
        // The same controller is still there: without a valid measurement Return doesn't leave the
        // screen, so the player can try again.
        ASSERT_EQ(engine::FindObjectOfType<SettingAdjustLatencyAudioController>(), screen);
        EXPECT_NE(screen->txtMeasurement->text().find("nothing saved"), std::string::npos)
            << screen->txtMeasurement->text();
    }
}

} // namespace

// A French player reads the screen's verdicts in French: before the first tap, after too few taps
// and after scattered ones.
TEST_F(TapCalibrationSceneTest, ItsLinesAreInThePlayersLanguage) {
    const auto& codes = game::GameConfig::LANGUAGE_CODES;
    // The language is set by its position in the list of codes, so it is looked up and doesn't
    // depend on the list's order.
    SettingController::CurrentLanguage(
        static_cast<int>(std::find(codes.begin(), codes.end(), "fr") - codes.begin()));
    // The numbers inside the texts are computed: two taps of the four needed leave 2, and 0.4 -
    // (-0.1) s is the 500 ms gap.
    struct Row {
        std::vector<double> lateness;
        std::string shown;
    } rows[] = {
        {{}, "Tapez quand vous entendez le temps"},
        {{0.03, 0.03}, "Encore 2 tapes pour mesurer"},
        {{0.0, 0.4, -0.1, 0.2, 0.05}, "Trop irrégulier (500ms d'écart), recommencez"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown);
        auto* screen = Open();
        ASSERT_NE(screen, nullptr);
        std::vector<double> taps;
        for (std::size_t k = 0; k < row.lateness.size(); ++k)
            taps.push_back(screen->calibration().LineTime(static_cast<long long>(k)) + row.lateness[k]);
        // The row without taps checks the line shown on opening. TapAt can't take an empty list,
        // and its Return isn't wanted here either.
        if (!taps.empty()) TapAt(taps);
        ASSERT_TRUE(screen->txtMeasurement);
        EXPECT_NE(screen->txtMeasurement->text().find(row.shown), std::string::npos)
            << screen->txtMeasurement->text();
    }
}
