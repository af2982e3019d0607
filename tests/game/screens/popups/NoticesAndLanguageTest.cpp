/*
 * Covers the version notices, the week count of the forced update and the language picker. The
 * notice tests call static functions with plain values and need no scene. The picker test builds
 * the popup with a stand-alone tab factory, lets one frame create the tabs, then presses, closes
 * and reopens it while counting change events. The configuration and the current language are
 * global, so the tests put them back when done.
 */
#include "engine/core/GameObject.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/SettingController.h"
#include "game/core/text/LanguageEvents.h"
#include "game/screens/popups/LanguageSettingPopup.h"
#include "game/screens/popups/NoticeControllers.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class NoticesAndLanguageTest : public testsupport::EngineTest {};

TEST_F(NoticesAndLanguageTest, WeekAndCountryListsMatchWholeEntriesCaseSensitively) {
    game::GameConfig::WEEK_IDS_HAVE_NEW_VERSION = "week1,week7";
    for (const char* week : {"week1", "week7"})
        EXPECT_TRUE(game::NoticeNewVersionController::HasNewVersionOfWeek(week));
    // Each value is a near miss: a different case, the beginning of an entry, a longer text that
    // begins with one, nothing at all, and the whole list taken as one entry.
    for (const char* week : {"Week1", "week", "week17", "", "week1,week7"})
        EXPECT_FALSE(game::NoticeNewVersionController::HasNewVersionOfWeek(week)) << week;
    game::GameConfig::WEEK_IDS_HAVE_NEW_VERSION = "";
    // An empty list has no entries, so even an empty name is not found in it.
    EXPECT_FALSE(game::IsInCommaList("", ""));
    EXPECT_TRUE(game::IsInCommaList("CN,VN", "VN"));
    EXPECT_FALSE(game::IsInCommaList("CN,VN", "vn"));

    game::Song song;
    song.songName = "Kites";
    song.singer = "Week One";
    EXPECT_EQ(game::NoticeNewVersionController::Message(song),
              "We have new version of <color=#FF8000>Kites</color> of <color=#FF8000>Week One</color>, do "
              "you want to "
              "try?");
}

TEST_F(NoticesAndLanguageTest, ForceUpdateAsksForConfiguredWeeksCappedAtTheStory) {
    struct Case {
        int configured, weeks, expected;
    };
    // The configured value is a week index, so the count is one more: 0 gives 1 and 1 gives 2. A
    // value of -1 asks for all weeks, 9 is cut to the 3 that exist, and with no weeks the answer
    // is 0.
    for (const Case c :
         {Case{0, 3, 1}, Case{1, 3, 2}, Case{-1, 3, 3}, Case{2, 3, 3}, Case{9, 3, 3}, Case{-1, 0, 0}})
        EXPECT_EQ(game::NoticeForceUpdateController::WeeksToComplete(c.configured, c.weeks), c.expected)
            << c.configured << " of " << c.weeks;
}

TEST_F(NoticesAndLanguageTest, ThePickerListsEveryLanguageInItsOwnScriptAndIgnoresUnknownCodes) {
    engine::GameObject* go = engine::GameObject::Create("Picker");
    auto* picker = go->AddComponent<game::LanguageSettingPopup>();
    // The picker gets its tabs from this function, so it must be set before the first frame. The
    // child text is where the picker writes the language name.
    picker->prefab = [](engine::Transform* parent, int) {
        engine::GameObject* tab = engine::GameObject::Create("Tab", parent);
        engine::GameObject::Create("Name", tab->transform())->AddComponent<engine::ui::Text>();
        return tab->AddComponent<engine::ui::Button>();
    };
    int changes = 0;
    const auto connection = game::onLanguageChanged.Connect([&] { ++changes; });
    Frames(1);
    ASSERT_EQ(picker->languageTabs.size(), 11u);
    auto name = [&](int i) {
        return picker->languageTabs[static_cast<std::size_t>(i)]
            ->gameObject()
            ->GetComponentInChildren<engine::ui::Text>()
            ->text();
    };
    EXPECT_EQ(name(5), "日本語");
    EXPECT_EQ(name(6), "한국어");
    EXPECT_EQ(name(10), "简体中文");

    // The tab's place in the list is also the language index that gets stored.
    picker->languageTabs[5]->Press();
    EXPECT_EQ(game::SettingController::CurrentLanguage(), 5);
    // The tabs are one strip: the chosen one alone is active, its caption in the accent colour.
    ASSERT_TRUE(picker->tabController);
    ASSERT_EQ(picker->tabController->tabs.size(), 11u);
    const game::ConfigColor& accent = game::GameConfig::MAIN_COLOR;
    const engine::Color lit{accent.r, accent.g, accent.b, accent.a};
    for (int i = 0; i < 11; ++i) {
        const game::TabHeader* tab = picker->languageHeaders[static_cast<std::size_t>(i)].Get();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->isActive(), i == 5) << i;
        EXPECT_EQ(tab->label->color, i == 5 ? lit : engine::Color::White()) << i;
    }
    // Clearing the strip takes away the highlight but leaves the stored language, which is still 5
    // below.
    picker->tabController->DisableAllTab();
    EXPECT_FALSE(picker->languageHeaders[5]->isActive());
    picker->OnSelectLanguage("xx");
    picker->OnSelectLanguage("");
    EXPECT_EQ(game::SettingController::CurrentLanguage(), 5) << "an unknown code changes nothing";
    // A choice is stored at once, but listeners are told only when the picker closes, so trying
    // several languages does not re-translate each time.
    EXPECT_EQ(changes, 0);
    picker->Hide();
    EXPECT_EQ(changes, 1) << "closing the picker re-translates the open screens";
    // Opening and closing without a new choice sends no event.
    picker->Show();
    picker->Hide();
    EXPECT_EQ(changes, 1);
    // The listener refers to the local counter, so it must be gone before the test returns.
    game::onLanguageChanged.Disconnect(connection);
    // The setting is shared, and later tests should not start in language 5.
    game::SettingController::CurrentLanguage(1);
}

} // namespace
