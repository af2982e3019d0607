/*
 * Checks when a game mode counts as locked behind a story week, and what a press on a locked
 * mode's button does. The unlock weeks are static settings in GameConfig and the week unlocks live
 * in the preferences, so both tests put the settings and a small catalogue in place before the
 * locker is created. The first test asks IsLocked directly for a table of weeks. The second lets a
 * frame start the locker on a real button, then presses it and reads the warning panel.
 */
#include "game/screens/modeselect/ModeLocker.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/songs/LevelControllerTestSupport.h"

#include <string>
#include <vector>

namespace game::test {
namespace {

class ModeLockerTest : public LevelControllerTest {
protected:
    // Weeks 0 to 3 with one song each, and two banner weeks after them that have no songs.
    LevelController* Weeks() {
        // The banner count is a static hook, set before Create. With song weeks 0 to 3 the two
        // banner weeks get the numbers 4 and 5.
        LevelController::weekBannerCount = [] { return 2; };
        return Create(Catalogue({{"a", 0}, {"b", 1}, {"c", 2}, {"d", 3}}));
    }
    static void Unlock(const std::vector<int>& weeks) {
        for (int w : weeks) PlayerDataStore::SetWeekUnlocked(GameMode::StoryMode, "w" + std::to_string(w), 1);
    }
};

TEST_F(ModeLockerTest, AModeStaysLockedUntilItsStoryWeekIsPassed) {
    struct Case {
        const char* name;
        int unlockWeek;
        std::vector<int> unlocked;
        bool locked;
    } const cases[] = {
        {"week 2 with weeks up to 3 unlocked", 2, {1, 2, 3}, false},
        {"week 3 with weeks up to 3 unlocked: equal is locked", 3, {1, 2, 3}, true},
        {"week 0 with nothing unlocked", 0, {}, true},
        {"week 0 once a week is unlocked", 0, {1}, false},
        {"-1 never locks", -1, {}, false},
        {"a week beyond the last is capped to it and stays locked", 99, {1, 2, 3}, true},
    };
    // The table shows that a week counts as passed once a later one is unlocked: with weeks 1 to 3
    // unlocked, 2 is below 3 and opens, while 3 equals 3 and stays locked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Unlocks are kept in the preferences, so without this the weeks 1 to 3 of the first cases
        // would still be there for the case that needs nothing unlocked.
        Prefs().DeleteAll();
        LevelController* level = Weeks();
        GameConfig::CHALLENGE_MODE_UNLOCK_WEEK = c.unlockWeek;
        Unlock(c.unlocked);
        auto* locker = engine::GameObject::Create("Mode")->AddComponent<ChallengeModeLocker>();
        EXPECT_EQ(locker->IsLocked(), c.locked);
        engine::Destroy(locker->gameObject());
        engine::Destroy(level->gameObject());
        Frames(1);
    }
}

TEST_F(ModeLockerTest, ALockedButtonShowsTheWeekToClearInsteadOfOpeningTheMode) {
    Weeks();
    auto* panel = engine::GameObject::Create("Warning");
    auto* warning = panel->AddComponent<SomethingWentWrong>();
    warning->txtContent = engine::Ref<engine::ui::Text>(panel->AddComponent<engine::ui::Text>());
    // The panel starts hidden so that finding it active later proves the press showed it.
    panel->SetActive(false);

    struct Case {
        const char* name;
        int unlockWeek;
        std::string label;
    } const cases[] = {
        {"a week with songs names its first singer", 1, "singer-b"},
        {"a banner week without songs names its ordinal", 5, "Week 5th"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No week is unlocked in this test, so both cases lock. Week 1 holds song b, hence
        // singer-b, and 5 is the second banner week.
        GameConfig::NOTE_UP_MODE_UNLOCK_WEEK = c.unlockWeek;
        auto* go = engine::GameObject::Create("NoteUpButton");
        go->AddComponent<engine::ui::Image>();
        auto* button = go->AddComponent<engine::ui::Button>();
        bool opened = false;
        // The listener is added before the locker starts, so it stands for the mode's own action
        // that a locked button must not run.
        button->onClick.AddListener([&opened] { opened = true; });
        auto* icon = engine::GameObject::Create("Lock", go->transform());
        auto* locker = go->AddComponent<NodeUpModeLocker>();
        locker->lockIcon = engine::Ref<engine::GameObject>(icon);
        locker->modeWarning = engine::Ref<SomethingWentWrong>(warning);
        Frames(1); // the locker decides when it starts

        EXPECT_TRUE(icon->activeSelf());
        EXPECT_EQ(button->colors.normalColor, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
        button->onClick.Invoke();
        EXPECT_FALSE(opened);
        EXPECT_TRUE(panel->activeSelf());
        // A search limited to position 0 returns 0 just when the text begins with this sentence;
        // more text may follow it.
        EXPECT_EQ(warning->txtContent->text().rfind("Clear " + c.label + " in STORY MODE to unlock.", 0), 0u)
            << warning->txtContent->text();
        warning->Hide();
        engine::Destroy(go);
        Frames(1);
    }
}

} // namespace
} // namespace game::test
