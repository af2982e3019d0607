// The story panel of mode select, reached by its buttons: the week title and the label of the
// button that opens a locked week, kept in the player's language.

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/settings/SettingController.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/LanguageEvents.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/modeselect/ModeSelectController.h"
#include "game/selection/songs/WeekSelect.h"
#include "game/songs/LevelController.h"
#include "support/EngineFixture.h"

#include <string>

using namespace engine;

namespace {
class StoryPanelTest : public testsupport::EngineTest {
protected:
    // Puts the player in first-run state: stored preferences are wiped and the play count is zero,
    // which is what leaves week 1 locked. The scenes are registered here because the test loads
    // one by name.
    void SetUp() override {
        EngineTest::SetUp();
        store::PreferenceStore::Default().DeleteAll();
        game::PlayerDataStore::SetPlayGameCount(0);
        game::RegisterGameScenes();
    }
    void TearDown() override {
        game::GameConfig::ResetToDefaults();
        store::PreferenceStore::Default().DeleteAll();
        EngineTest::TearDown();
    }
    // Presses a button as a finger would, at the centre of its screen rectangle and through the
    // input system. Only active buttons count, and if several share the name the last one found is
    // pressed.
    void Click(const std::string& name) {
        GameObject* target = nullptr;
        for (auto* button : FindObjectsOfType<ui::Button>())
            if (button->gameObject()->activeInHierarchy() && button->gameObject()->name == name)
                target = button->gameObject();
        // A fatal failure here returns from Click only, not from the test that called it.
        ASSERT_NE(target, nullptr) << name;
        const Rect r = ui::RectTransform::Ensure(target)->GetScreenRect();
        input::InputSystem::Instance()->Push(
            input::InputEvent::TouchDown(0, {r.x + r.width * 0.5f, r.y + r.height * 0.5f}));
        // Down and up go into separate frames, so the press is seen before its release.
        Frames(1);
        input::InputSystem::Instance()->Push(input::InputEvent::TouchUp(0));
        Frames(2);
    }
};
} // namespace

TEST_F(StoryPanelTest, TheWeekTitleIsItsSingerAndTheUnlockLabelFollowsTheLanguage) {
    SceneManager::LoadScene(game::SceneNames::SCENE_MODE_SELECT());
    Frames(3);
    Click("StoryModeButton");
    game::WeekSelect* week = game::WeekSelect::ins.Get();
    ASSERT_NE(week, nullptr);
    // Starting from week 0 matters: one step forward then lands on week 1, the locked one.
    ASSERT_EQ(game::LevelController::ins()->currentWeek, 0);
    EXPECT_EQ(week->currentWeek->text(), "TUTOR");
    Click("NextWeekButton");
    EXPECT_EQ(week->currentWeek->text(), "LAMPLIGHT");
    ASSERT_TRUE(week->gLockWeek->activeInHierarchy()) << "week 1 is locked on a first run";
    EXPECT_EQ(week->tryWeekText->text(), "UNLOCK");

    // The language popup stores the choice and tells the screens when it closes.
    game::SettingController::CurrentLanguage(9); // Vietnamese
    // Setting the language is followed by this signal, and the label is read right after it with
    // no frame between, so the listener must refresh the text at once.
    game::onLanguageChanged.Emit();
    EXPECT_EQ(week->tryWeekText->text(), "MỞ KHÓA");
    // Going back to the first language shows that the label is looked up anew on each signal, not
    // just replaced once.
    game::SettingController::CurrentLanguage(1);
    game::onLanguageChanged.Emit();
    EXPECT_EQ(week->tryWeekText->text(), "UNLOCK");
}
