/*
 * Checks how taps are turned into a note delay, first on the calculation alone and then on the
 * settings screen with real input events. The calculation pairs each tap with a free note, keeps
 * the difference in milliseconds, and gives their mean with a verdict on whether it can be used.
 * The scene tests start the test song, send taps stamped with their own times, then apply and save
 * the result. They read the stored delay back, so each scene test opens a preference database of
 * its own.
 */
#include "game/screens/settings/NoteDelayCalibration.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/SettingController.h"
#include "game/scenes/SettingsScenes.h"
#include "game/screens/settings/SettingMusicDelayController.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using engine::input::InputEvent;
using engine::input::InputSystem;
using engine::input::KeyCode;
using game::NoteDelayCalibration;
using game::NoteDelayMeasurement;
using game::SettingController;
using game::SettingMusicDelayController;
using Verdict = NoteDelayMeasurement::Verdict;

TEST(NoteDelayCalibrationTest, EachTapMatchesTheNearestUntouchedNoteWithinOneSecond) {
    NoteDelayCalibration cal;
    // Note times are in seconds and the tempo in beats per minute; the offsets read below are in
    // milliseconds.
    cal.Reset({2.0f, 2.1f, 6.0f}, 100);
    EXPECT_EQ(cal.AddTap(0.8), -1); // 1.2 s before the first note: ignored
    EXPECT_EQ(cal.AddTap(2.08), 1); // nearer the second of two notes 0.1 s apart
    EXPECT_EQ(cal.AddTap(2.08), 0); // the second is taken: the first is next nearest
    EXPECT_EQ(cal.AddTap(7.0), 2);  // exactly one second after counts
    EXPECT_EQ(cal.AddTap(6.0), -1); // every note within reach is taken
    // Offsets stand in the order of the taps, and the two refused taps leave none: 2.08 - 2.1 is
    // -20 ms, 2.08 - 2.0 is 80 ms and 7.0 - 6.0 is 1000 ms.
    ASSERT_EQ(cal.offsets().size(), 3u);
    EXPECT_NEAR(cal.offsets()[0], -20.0, 1e-3);
    EXPECT_NEAR(cal.offsets()[1], 80.0, 1e-3);
    EXPECT_NEAR(cal.offsets()[2], 1000.0, 1e-3);
}

TEST(NoteDelayCalibrationTest, OnlyEnoughTapsThatAgreeWithinABeatAreAMeasurement) {
    // The limit is one beat, 60000 / bpm: 600 ms at 100 bpm. Taps from -300 to 310 spread over 610
    // ms, too wide there but within the 1000 ms of 60 bpm. With a tempo of 0 the one-second window
    // is the limit instead, so a spread of 990 ms passes and 1800 ms doesn't.
    struct Case {
        const char* name;
        int bpm;
        std::vector<double> lateMs;
        Verdict verdict;
        float delayMs;
    } const cases[] = {
        {"no taps", 100, {}, Verdict::NoTaps, 0},
        {"three taps are too few", 100, {30, 50, 41}, Verdict::TooFewTaps, 40.333f},
        {"steady taps", 100, {30, 50, 41, 39}, Verdict::Ok, 40.0f},
        {"spread wider than a beat of 600 ms", 100, {-300, 310, 0, 0}, Verdict::Uneven, 2.5f},
        {"the same spread is within a beat of 1 s at 60 bpm", 60, {-300, 310, 0, 0}, Verdict::Ok, 2.5f},
        {"a tempo of 0 allows the matching window", 0, {-400, 590, 0, 0}, Verdict::Ok, 47.5f},
        {"a tempo of 0 still refuses more", 0, {-900, 900, 0, 0}, Verdict::Uneven, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> notes;
        // Notes two seconds apart keep each tap nearest to its own note: one 900 ms late is still
        // 1100 ms before the next.
        for (std::size_t i = 0; i < c.lateMs.size(); ++i) notes.push_back(2.0f * static_cast<float>(i + 1));
        NoteDelayCalibration cal;
        cal.Reset(notes, c.bpm);
        // Every tap must be accepted, or the mean would be taken over fewer values than the row
        // lists.
        for (std::size_t i = 0; i < c.lateMs.size(); ++i)
            ASSERT_GE(cal.AddTap(notes[i] + c.lateMs[i] / 1000.0), 0);
        const NoteDelayMeasurement m = cal.Measure();
        EXPECT_EQ(m.verdict, c.verdict) << m.message;
        // The mean is given even when the verdict refuses it, as in the row of three taps: 121 / 3
        // is 40.333.
        EXPECT_NEAR(m.delayMs, c.delayMs, 1e-2);
        EXPECT_FALSE(m.message.empty());
    }
}

class NoteDelaySceneTest : public testsupport::EngineTest {
protected:
    // The preferences go to a database in a randomly named temporary directory, so that runs don't
    // share it and the user's own settings stay untouched. It is opened before any setting is read
    // or written.
    void SetUp() override {
        EngineTest::SetUp();
        root_ = fs::temp_directory_path() / ("ostrebay-notedelay-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_);
        ASSERT_TRUE(engine::store::PreferenceStore::OpenDefault(root_ / "prefs.db"));
        game::GameConfig::ResetToDefaults();
        SettingController::CurrentAudioOutputDeviceSelected.clear();
        game::RegisterSettingsScenes();
    }
    // Order matters: the engine goes down while the store is still open, and the store is closed
    // before its directory is deleted.
    void TearDown() override {
        EngineTest::TearDown();
        engine::store::PreferenceStore::CloseDefault();
        fs::remove_all(root_);
    }
    // Waits for the test song as well as for the scene, since note views and player are used
    // straight away. Gives up after 600 frames, ten seconds, and returns null.
    SettingMusicDelayController* OpenLoaded() {
        engine::SceneManager::LoadScene(game::SettingsSceneNames::SCENE_MUSIC_DELAY);
        for (int i = 0; i < 600; ++i) {
            Frames(1);
            auto* screen = engine::FindObjectOfType<SettingMusicDelayController>();
            if (screen && screen->isSongLoaded) return screen;
        }
        return nullptr;
    }
    void Press(KeyCode key) {
        InputSystem::Instance()->Push(InputEvent::Key(key, true));
        Frames(1);
        InputSystem::Instance()->Push(InputEvent::Key(key, false));
        Frames(1);
    }
    // Space on each of the first notes, `lateMs[i]` after note i by the song clock: the frame
    // before the tap is found, and the key event carries the run-clock time of the tap itself.
    void TapNotes(SettingMusicDelayController& screen, const std::vector<double>& lateMs) {
        const double frame = 1.0 / 60.0;
        for (std::size_t i = 0; i < lateMs.size(); ++i) {
            const double target = screen.noteViews[i].startTime + lateMs[i] / 1000.0;
            // Stops once the next frame would reach the target, so the tap falls within the coming
            // frame. The bound of 6000 frames keeps a stopped song from hanging the test.
            for (int f = 0; f < 6000 && screen.musicPlayer->GetTime() + frame < target; ++f) Frames(1);
            InputEvent down = InputEvent::Key(KeyCode::Space, true);
            // Moves the target from the song clock to the run clock. With the song at 3.025 s and
            // a target of 3.037 s, the event is stamped 12 ms after the present run time.
            down.time = engine::Time::realtimeSinceStartup() + (target - screen.musicPlayer->GetTime());
            InputSystem::Instance()->Push(down);
            Frames(1);
            InputSystem::Instance()->Push(InputEvent::Key(KeyCode::Space, false));
            Frames(1);
        }
    }
    static engine::ui::RectTransform* Shown(const std::string& name) {
        for (auto* rect : engine::FindObjectsOfType<engine::ui::RectTransform>())
            if (rect->gameObject()->name == name && rect->gameObject()->activeInHierarchy()) return rect;
        return nullptr;
    }
    // Returns a value, so it can't use a fatal assertion: it records a failure and gives the zero
    // point, and the test goes on.
    static engine::Vec2 CentreOf(const std::string& name) {
        engine::ui::RectTransform* rect = Shown(name);
        if (!rect) {
            ADD_FAILURE() << name << " is not on screen";
            return {};
        }
        const engine::Rect r = rect->GetScreenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    void Click(const std::string& name) {
        const engine::Vec2 at = CentreOf(name);
        // Down and up carry the same finger number, which makes them one press.
        InputSystem::Instance()->Push(InputEvent::TouchDown(5, at));
        Frames(1);
        InputSystem::Instance()->Push(InputEvent::TouchUp(5));
        Frames(2);
    }
    fs::path root_;
};

// The whole test with a finger or the mouse: Start, presses on the strip, Apply, Save.
TEST_F(NoteDelaySceneTest, PressesOnTheStripAreMeasuredFromTheirEventTimesAndSaved) {
    SettingMusicDelayController* screen = OpenLoaded();
    ASSERT_NE(screen, nullptr);
    ASSERT_GE(screen->noteViews.size(), 5u);
    EXPECT_EQ(Shown("Touch"), nullptr) << "nothing to tap before the song runs";
    Click("Start");
    ASSERT_EQ(screen->checkState, 1);
    // Looked up only now, because the strip isn't shown until the song runs.
    const engine::Vec2 strip = CentreOf("Touch");
    const double frame = 1.0 / 60.0;
    for (std::size_t i = 0; i < 5; ++i) {
        const double target = screen->noteViews[i].startTime + 0.037;
        for (int f = 0; f < 6000 && screen->musicPlayer->GetTime() + frame < target; ++f) Frames(1);
        InputEvent down = InputEvent::TouchDown(2, strip);
        down.time = engine::Time::realtimeSinceStartup() + (target - screen->musicPlayer->GetTime());
        InputSystem::Instance()->Push(down);
        Frames(1);
        InputSystem::Instance()->Push(InputEvent::TouchUp(2));
        Frames(1);
    }
    ASSERT_EQ(screen->calibration().offsets().size(), 5u);
    // A tolerance of 1 ms is far below a frame of about 16.7 ms, so this passes only if the
    // event's own time is used and not that of the frame that handled it.
    for (double o : screen->calibration().offsets()) EXPECT_NEAR(o, 37.0, 1.0);
    Click("Apply");
    Click("Save");
    EXPECT_NEAR(SettingController::GetTimeNoteDelay(""), 37.0f, 1.0f);
}

TEST_F(NoteDelaySceneTest, TapsThirtySevenMillisecondsLateOnTheTestSongAreMeasuredAndSaved) {
    SettingMusicDelayController* screen = OpenLoaded();
    ASSERT_NE(screen, nullptr);
    ASSERT_GE(screen->noteViews.size(), 5u);
    Press(KeyCode::Return); // start
    ASSERT_EQ(screen->checkState, 1);
    TapNotes(*screen, {37, 37, 37, 37, 37});
    ASSERT_EQ(screen->calibration().offsets().size(), 5u);
    for (double o : screen->calibration().offsets()) EXPECT_NEAR(o, 37.0, 1.0);
    // The delay is read once: the headline carries it, the line under it does not repeat it.
    EXPECT_NE(screen->offsetText->text().find("OffsetTime"), std::string::npos);
    EXPECT_EQ(screen->txtMeasurement->text().find("OffsetTime"), std::string::npos)
        << screen->txtMeasurement->text();
    Press(KeyCode::A);      // the mean onto the slider
    Press(KeyCode::Return); // save
    EXPECT_NEAR(SettingController::GetTimeNoteDelay(""), 37.0f, 1.0f);
}

TEST_F(NoteDelaySceneTest, UnevenOrTooFewTapsSaveNothingAndSaySo) {
    // A delay known beforehand shows that a refused measurement leaves the stored value alone.
    SettingController::SetTimeNoteDelay(55.0f, "");
    // The first row has enough taps, but they spread over 620 ms, from -200 to 420; the second has
    // only two.
    for (const std::vector<double>& lateMs :
         {std::vector<double>{0, 400, -200, 420, 30}, std::vector<double>{30, 30}}) {
        SettingMusicDelayController* screen = OpenLoaded();
        ASSERT_NE(screen, nullptr);
        Press(KeyCode::Return);
        TapNotes(*screen, lateMs);
        Press(KeyCode::A);
        // The same key that started the song now asks to save, and has nothing it may save.
        Press(KeyCode::Return);
        EXPECT_EQ(SettingController::GetTimeNoteDelay(""), 55.0f);
        EXPECT_NE(screen->txtMeasurement->text().find("nothing saved"), std::string::npos)
            << screen->txtMeasurement->text();
    }
}

} // namespace
