// The settings opened from the pause panel of a running game, driven by touches on their buttons:
// they change that game at once, and both calibrations run over it.

#include "GameSceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/OutputDevice.h"
#include "game/core/settings/SettingController.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/TapAreaController.h"
#include "game/screens/PauseScreen.h"
#include "game/screens/settings/SettingAdjustLatencyAudioController.h"
#include "game/screens/story/RecommendAdjustLatencyDialog.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace game::test {
namespace {
using engine::GameObject;

// SetUp leaves a default song for the tests that pause in mid-play; a test that needs another one
// writes it again before StartSong, as the last test does.
class SettingsOverPauseTest : public GameSceneTest {
protected:
    // Twelve notes run from 2500 ms to 6900 ms (2500 + 400 * 11), cycling through lanes 0 to 3.
    // The first, at 2.5 s, is the one that BoxAt(2.5f) looks up later, so its time and those calls
    // must change together.
    void SetUp() override {
        GameSceneTest::SetUp();
        FixtureSong song;
        for (int i = 0; i < 12; ++i) song.notes.push_back({2500 + 400 * i, i % 4});
        song.seconds = 9.0;
        WriteSong(song);
    }
    // The active object of that name that a touch can press, or null.
    static GameObject* Shown(const std::string& name) {
        // The search goes by name among active objects, and the first match wins. A control on a
        // closed tab is therefore not found, which is why the tests open a tab before they touch
        // what is on it.
        for (auto* rect : engine::FindObjectsOfType<engine::ui::RectTransform>())
            if (rect->gameObject()->name == name && rect->gameObject()->activeInHierarchy())
                return rect->gameObject();
        return nullptr;
    }
    // A finger down and up on the middle of the named control.
    void Touch(const std::string& name) {
        // A failed ASSERT leaves only this helper, not the test that called it; the failure is
        // still recorded under the control's name.
        GameObject* target = Shown(name);
        ASSERT_NE(target, nullptr) << name << " is not on screen";
        const engine::Rect r = engine::ui::RectTransform::Ensure(target)->GetScreenRect();
        auto input = engine::input::InputSystem::Instance();
        // The down and the up go in with a frame between them, under the same finger id, so the
        // button gets a press and then its release. The aim is the rectangle's middle: x 100 and
        // width 80 give 140.
        input->Push(engine::input::InputEvent::TouchDown(7, {r.x + r.width * 0.5f, r.y + r.height * 0.5f}));
        Frames(1);
        input->Push(engine::input::InputEvent::TouchUp(7));
        Frames(2);
    }
    // Returns null at the first step that fails, because the ASSERT macros cannot be used in a
    // function that returns a value; the caller asserts on the result. Escape waits until the 2.5
    // s note has a box, so the pause catches a note on its way.
    PauseScreen* PauseWithNotesInPlay() {
        StartSong();
        if (!RunUntilPlaying()) return nullptr;
        if (!RunUntil([this] { return BoxAt(2.5f) != nullptr; }, 600)) return nullptr;
        PressKey(engine::input::KeyCode::Escape);
        Frames(3);
        auto* pause = engine::FindObjectOfType<PauseScreen>(true);
        return pause && pause->IsShown() ? pause : nullptr;
    }
};

TEST_F(SettingsOverPauseTest, TheSettingsOfAPausedGameMoveItsLineItsNotesItsReceptorsAndItsDelay) {
    // Both settings are given a known start, so that the later steps, position 1 to 2 and
    // transparency on to off, are real changes whatever was stored before.
    SettingController::TapAreaPositionSetting(1); // MEDIUM
    SettingController::TapAreaTransparentEnabled(true);
    PauseScreen* pause = PauseWithNotesInPlay();
    ASSERT_NE(pause, nullptr);
    GameController* gc = Controller();
    BoxBase* box = BoxAt(2.5f);
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(gc->tapAreaPositionY, GameConfig::LINE_POSITION_Y);
    // Taken while the game is paused, so song time does not carry the note between this reading
    // and the next; the difference of 1.0 comes from the line's move.
    const float boxY = box->transform()->position().y;

    Touch("Settings");
    EXPECT_FALSE(pause->IsShown()) << "the settings take the pause panel's place";
    ASSERT_TRUE(pause->subScreen && pause->subScreen->activeSelf());
    Touch("PlayTab");
    Touch("Tap areaNext"); // MEDIUM -> HIGH
    EXPECT_EQ(SettingController::TapAreaPositionSetting(), 2);
    EXPECT_FLOAT_EQ(gc->tapAreaPositionY, GameConfig::LINE_POSITION_Y_HIGH);
    EXPECT_NEAR(box->transform()->position().y - boxY, 1.0f, 1e-3f) << "the notes in play follow the line";
    EXPECT_EQ(gc->gameState, GameState::PAUSE);

    Touch("SoundTab");
    Touch("Tap area clear");
    EXPECT_FALSE(SettingController::TapAreaTransparentEnabled());
    // A slot of the layer can be empty and is passed over, since it has no colour to read.
    for (const auto& sprite : gc->tapAreaController->sNotesLayer1) {
        if (!sprite) continue;
        EXPECT_FLOAT_EQ(sprite->color.a, 1.0f) << "the receptors are opaque at once";
    }

    Touch("PlayTab");
    Touch("DelayPlus");
    Touch("DelayPlus");
    // Two presses make 20, so a press is worth 10 from a start of 0. The stored setting changes
    // with the presses while the running game still holds 0, and Back hands the value over.
    EXPECT_FLOAT_EQ(SettingController::GetTimeNoteDelay(""), 20.0f);
    EXPECT_FLOAT_EQ(gc->noteTimeDelay, 0.0f) << "the delay applies when the screen closes";
    Touch("Back");
    EXPECT_FLOAT_EQ(gc->noteTimeDelay, 20.0f);
    EXPECT_TRUE(pause->IsShown()) << "Back returns to the pause panel";
    EXPECT_FALSE(pause->subScreen->activeSelf());
    EXPECT_EQ(gc->gameState, GameState::PAUSE);

    // Escape on the settings goes back to the panel; it neither resumes nor pauses again.
    Touch("Settings");
    PressKey(engine::input::KeyCode::Escape);
    Frames(4);
    EXPECT_TRUE(pause->IsShown());
    EXPECT_EQ(gc->gameState, GameState::PAUSE);
}

TEST_F(SettingsOverPauseTest, TheTapToTheBeatScreenOverAPausedGameHidesTheStageAndGivesItBack) {
    PauseScreen* pause = PauseWithNotesInPlay();
    ASSERT_NE(pause, nullptr);
    GameController* gc = Controller();
    ASSERT_TRUE(gc->background);
    // Read from the paused game instead of being assumed, so the check after Back compares against
    // whatever scale the pause had set. In between, the calibration needs the clock at 1.
    const float pausedScale = engine::Time::timeScale();
    Touch("Settings");
    Touch("PlayTab");
    Touch("Calibrate");
    auto* calibration = engine::FindObjectOfType<SettingAdjustLatencyAudioController>();
    ASSERT_NE(calibration, nullptr);
    EXPECT_EQ(calibration->testState, 1);
    EXPECT_FALSE(gc->background->activeSelf()) << "the stage is hidden under the calibration";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The pad takes a tap from the finger.
    Touch("TapPad");
    // One down and up must count as a single tap; a pad that also counted the release would give
    // 2.
    EXPECT_EQ(calibration->calibration().taps().size(), 1u);
    // A single Back closes the calibration and leaves the settings page open below it.
    Touch("Back");
    EXPECT_TRUE(gc->background->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), pausedScale);
    EXPECT_EQ(gc->gameState, GameState::PAUSE);
    EXPECT_TRUE(Shown("SettingsPage") && Shown("Calibrate")) << "back on the settings page";
}

// A song ended on a wireless output brings the advice once; Yes runs the calibration over the
// finished game, and Continue goes on to the results.
TEST_F(SettingsOverPauseTest, AfterASongOnAWirelessOutputTheLatencyAdviceOpensTheCalibration) {
    // Makes the output count as wireless; the last argument overwrites a value that is already
    // set. It has to be in place before the song ends, when the advice is decided.
    setenv(OutputDevice::WIRELESS_ENVIRONMENT_VARIABLE, "1", 1);
    FixtureSong song;
    song.seconds = 3.0;
    WriteSong(song);
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    RecommendAdjustLatencyDialog* advice = nullptr;
    // The lambda stores the dialog in the outer pointer, so the pointer is valid once the wait
    // succeeds. The dialog, its text object and then the text are tested in that order, which
    // keeps a half-built dialog from being dereferenced.
    ASSERT_TRUE(RunUntil(
        [&] {
            advice = engine::FindObjectOfType<RecommendAdjustLatencyDialog>();
            return advice && advice->dialogText && !advice->dialogText->text().empty();
        },
        900))
        << "the advice after the song";
    EXPECT_TRUE(PlayerDataStore::IsLatencyDialogShown());
    ASSERT_TRUE(RunUntil([&] { return !advice->IsTyping(); }, 600)) << "the question types out";
    Touch("Yes");
    auto* calibration = engine::FindObjectOfType<SettingAdjustLatencyAudioController>();
    ASSERT_NE(calibration, nullptr) << "the calibration is up";
    EXPECT_EQ(calibration->testState, 1);
    // Yes moves the dialog to its next line and swaps its two answers for Continue, which waits
    // underneath until both screens above are closed.
    EXPECT_EQ(advice->lineIndex, 1);
    EXPECT_FALSE(advice->buttonYes->activeSelf());
    EXPECT_FALSE(advice->buttonNo->activeSelf());
    EXPECT_TRUE(advice->buttonContinue->activeSelf());
    Touch("Back"); // the calibration, then the settings
    Touch("Back");
    EXPECT_EQ(Shown("PausePanel"), nullptr) << "no pause to go back to after the song";
    EXPECT_EQ(ActiveScene(), "Game");
    Touch("Continue");
    EXPECT_TRUE(RunUntil([this] { return ActiveScene() == "GameResult"; }, 600));
    // The environment belongs to the whole process, so the variable is removed for the tests that
    // follow.
    unsetenv(OutputDevice::WIRELESS_ENVIRONMENT_VARIABLE);
}

} // namespace
} // namespace game::test
