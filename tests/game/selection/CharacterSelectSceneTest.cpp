// The character select scene as the player meets it: the pickers open from their tabs, list their
// items in recycled rows, and the choices made there are the ones the game reads.

#include "game/scenes/CharacterSelectScene.h"

#include "../../engine/res/LogCapture.h"
#include "PickerFixture.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/services/PlaceholderAdsSdk.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/presentation/skins/SelectedCharacterResource.h"
#include "game/scenes/SkinTemplates.h"
#include "game/selection/CharacterResourceCollectionController.h"
#include "game/selection/CharacterSelectCell.h"
#include "game/selection/ListNoteSelect.h"
#include "game/selection/MapSelect.h"
#include "game/selection/SelectCharacterViewUI.h"
#include "game/selection/songs/TabHeader.h"

using namespace engine;
using game::PlayerDataStore;

namespace {
class CharacterSelectSceneTest : public testsupport::PickerTest {
protected:
    // Gives null when the scene built no view, so callers assert before they use it. Each call
    // loads the scene anew, which lets one test open it under several settings.
    game::SelectCharacterViewUI* Open() {
        game::RegisterCharacterSelectScene();
        SceneManager::LoadScene("CharacterSelect");
        Frames(3);
        return FindObjectOfType<game::SelectCharacterViewUI>();
    }
};

TEST_F(CharacterSelectSceneTest, TheCustomSkinTabsFollowTheirRemoteSwitches) {
    // The first switch governs two tabs at once: "1" shows stage and music, "2" the stage alone,
    // "3" the music alone and "0" neither. The second governs only the health tab.
    struct Case {
        const char* mapOrSong; // "CUSTOMMOS"
        const char* healthBar; // "CHEALTHBARE"
        bool stage, music, health;
    } const cases[] = {
        {"1", "1", true, true, true},
        {"2", "1", true, false, true},
        {"3", "0", false, true, false},
        {"0", "1", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mapOrSong << " " << c.healthBar);
        auto& prefs = store::PreferenceStore::Default();
        // Both switches are stored before the scene loads, so the new view starts with this case's
        // values.
        prefs.SetString("CUSTOMMOS", c.mapOrSong);
        prefs.SetString("CHEALTHBARE", c.healthBar);
        game::SelectCharacterViewUI* view = Open();
        ASSERT_NE(view, nullptr);
        Transform* root = view->transform();
        EXPECT_EQ(root->Find("TabStage")->gameObject()->activeSelf(), c.stage);
        EXPECT_EQ(root->Find("TabMusic")->gameObject()->activeSelf(), c.music);
        EXPECT_EQ(root->Find("TabHealth")->gameObject()->activeSelf(), c.health);
        // The hero tab depends on neither switch, so it must be there even in the "0" case.
        EXPECT_TRUE(root->Find("TabHero")->gameObject()->activeSelf());
    }
}

TEST_F(CharacterSelectSceneTest, TheHeroPickerOpensWithItsRowsAndTheDefaultHeroInUse) {
    game::SelectCharacterViewUI* view = Open();
    ASSERT_NE(view, nullptr);
    game::CharacterSelect* heroes = view->Shown();
    ASSERT_EQ(heroes, view->listHeroes.Get());
    ASSERT_EQ(heroes->cells.size(), 4u);
    EXPECT_EQ(heroes->cells[0].characterModel, "default-hero");
    EXPECT_TRUE(heroes->cells[0].isInUse);
    EXPECT_TRUE(heroes->cells[1].isLock);
    // The hero key has no prefix, whereas the stage and note pickers store theirs under "MAP-" and
    // "NOTE-".
    EXPECT_EQ(Prefs().GetString("InUseCharacter"), "default-hero");
    EXPECT_TRUE(PlayerDataStore::IsCharacterUnlocked("", "default-hero"));
    EXPECT_EQ(heroes->scroller->firstVisibleRow(), 0);
    // The list ends above the banner's strip: the fourth row waits for a scroll.
    EXPECT_EQ(heroes->scroller->lastVisibleRow(), 2);
    // The cast gives null both for a row that has no cell and for a cell of another type, and the
    // assertion catches either.
    auto* row = dynamic_cast<game::CharacterSelectCell*>(heroes->scroller->GetCellAtRow(1));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->gameObject()->activeInHierarchy());
    EXPECT_TRUE(row->gLock->activeSelf());
    EXPECT_EQ(row->text->text(), "Night Hero") << "the collection's name, not the id";

    // The fourth hero costs coins; bought, it is the hero the next game loads.
    EXPECT_EQ(heroes->cells[3].coin, 180);
    // 200 coins against a price of 180 must leave 20, which shows that the price was taken exactly
    // once.
    PlayerDataStore::SetPlayerCoin(200);
    heroes->OnCellClick(3);
    Frames(3);
    EXPECT_EQ(heroes->PreviewObject(), nullptr) << "a locked hero shows its avatar";
    // The purchase applies to the item chosen by the last OnCellClick, here index 3, and also puts
    // it in use.
    heroes->OnUnlockWithCoin();
    Frames(3);
    EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), 20);
    EXPECT_EQ(Prefs().GetString("InUseCharacter"), "hero-frost");
    EXPECT_EQ(game::SelectedCharacterResource::Instance()->Hero()->Resource().Id(), "hero-frost");
    EXPECT_NE(heroes->PreviewObject(), nullptr) << "the bought hero replaces its avatar";
}

// A new player opens each skin tab on the default item in use: it previews like any other and
// goes by the name its collection gives.
TEST_F(CharacterSelectSceneTest, EverySkinTabPreviewsItsDefaultUnderItsName) {
    // Created before the scene opens, so messages logged while it loads are caught as well.
    restest::LogCapture log;
    // Comes before Open so that the templates are known by the time a default asks for its
    // preview.
    game::RegisterSkinTemplates(); // as the game does at start
    game::SelectCharacterViewUI* view = Open();
    ASSERT_NE(view, nullptr);
    struct Tab {
        // A pointer to the member function that opens the tab, so one loop can walk through all
        // four pickers.
        void (game::SelectCharacterViewUI::*open)();
        const char* id;
        const char* name;
    } const tabs[] = {
        {&game::SelectCharacterViewUI::OpenListNotes, "default-note", "Classic Arrows"},
        {&game::SelectCharacterViewUI::OpenListHealthBars, "default-health-bar", "Classic Bar"},
        {&game::SelectCharacterViewUI::OpenListTouchEffect, "default-touch-effect", "Classic Splash"},
        {&game::SelectCharacterViewUI::OpenListComboText, "default-combo-text", "Classic Text"},
    };
    for (const Tab& tab : tabs) {
        SCOPED_TRACE(tab.id);
        (view->*tab.open)();
        Frames(30);
        game::CharacterSelect* list = view->Shown();
        ASSERT_NE(list, nullptr);
        // Fatal because cells[0] is read right after it.
        ASSERT_FALSE(list->cells.empty());
        EXPECT_EQ(list->cells[0].characterModel, tab.id);
        EXPECT_TRUE(list->cells[0].isInUse);
        EXPECT_EQ(list->cells[0].characterName, tab.name);
        EXPECT_NE(list->PreviewObject(), nullptr) << "the default has no preview";
    }
    // Checked once after the loop, so it covers all four tabs and the opening of the scene.
    EXPECT_FALSE(log.Contains("not found")) << "a default's template is missing";
}

TEST_F(CharacterSelectSceneTest, AStagePreviewIsLoadedOnRequestOncePerSelection) {
    game::SelectCharacterViewUI* view = Open();
    ASSERT_NE(view, nullptr);
    view->OpenListMaps();
    Frames(60);
    game::MapSelect* maps = view->listMaps.Get();
    ASSERT_GE(maps->cells.size(), 2u);
    EXPECT_EQ(maps->cells[0].text, "Default Map\n-----------\n");
    EXPECT_EQ(Prefs().GetString("MAP-InUseCharacter"), "default-map");
    EXPECT_EQ(maps->cells[0].icon, "sprites/stages/default_icon.png");
    ASSERT_NE(maps->PreviewObject(), nullptr) << "the default stage in use shows itself";
    // The default stage may already have raised this counter, so later checks compare with this
    // baseline and not with zero.
    const int before = maps->stagePreviewsStarted;
    maps->OnCellClick(1);
    Frames(2);
    EXPECT_TRUE(maps->previewContainer->activeSelf());
    EXPECT_EQ(maps->stagePreviewsStarted, before) << "a click shows the card only";
    // No frame passes between the two calls, so the second arrives before the first has had time
    // to finish. Only one may start a load, which makes the count before + 1.
    maps->PreviewMap();
    maps->PreviewMap();
    Frames(10);
    EXPECT_EQ(maps->stagePreviewsStarted, before + 1);
    engine::GameObject* stage = maps->PreviewObject();
    ASSERT_NE(stage, nullptr);
    EXPECT_FALSE(maps->previewContainer->activeSelf());
    // Clicking the selected map again keeps its stage.
    maps->OnCellClick(1);
    Frames(2);
    // The same pointer shows that the stage was kept; a reload would have made a new object or
    // left none.
    EXPECT_EQ(maps->PreviewObject(), stage);
}
TEST_F(CharacterSelectSceneTest, TheStagePickerLeftWhileItsListBuildsFillsItOnTheNextVisit) {
    game::SelectCharacterViewUI* view = Open();
    ASSERT_NE(view, nullptr);
    Transform* root = view->transform();
    // Invokes the button's handler directly, without touch input, and runs no frames, so the test
    // alone decides how long each tab stays open.
    auto press = [root](const char* tab) {
        root->Find(tab)->gameObject()->GetComponent<ui::Button>()->onClick.Invoke();
    };
    press("TabStage");
    Frames(5); // well inside the list's first build
    press("TabHero");
    // The hero tab stays open long enough for an abandoned build to show its effect: it must not
    // leave the stage list marked as done while it is empty.
    Frames(60);
    press("TabStage");
    Frames(90);
    game::MapSelect* maps = view->listMaps.Get();
    ASSERT_EQ(view->Shown(), maps);
    EXPECT_TRUE(maps->isInitialized);
    ASSERT_GE(maps->cells.size(), 2u);
    EXPECT_EQ(maps->cells[0].characterModel, "default-map");
    // The checks above cover only the data; this one makes sure the scroller received a live row
    // for it.
    auto* row = dynamic_cast<game::CharacterSelectCell*>(maps->scroller->GetCellAtRow(0));
    ASSERT_NE(row, nullptr) << "the list shows its rows";
    EXPECT_TRUE(row->gameObject()->activeInHierarchy());
}
} // namespace

namespace {
// Works the pickers through real touch events at screen positions, so hit testing and button
// wiring are part of what is tested, unlike the tests above that call the view's methods.
class PickerRoadTest : public testsupport::PickerTest {
protected:
    void SetUp() override {
        PickerTest::SetUp();
        game::RegisterSkinTemplates();
        game::RegisterCharacterSelectScene();
        SceneManager::LoadScene("CharacterSelect");
        Frames(3);
        view = FindObjectOfType<game::SelectCharacterViewUI>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use view without
        // checking it again.
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        // The SDK is a single shared instance, so an outcome changed by one test would otherwise
        // reach the next.
        services::PlaceholderAdsSdk::Instance().outcome = services::AdOutcome::SHOWN;
        PickerTest::TearDown();
    }
    // Taps the middle of the target: a rect at x = 100 with width 40 is touched at x = 120. A
    // failed assertion leaves only this helper, and the test itself goes on.
    void Click(GameObject* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->activeInHierarchy()) << target->name;
        const Rect r = ui::RectTransform::Ensure(target)->GetScreenRect();
        input::InputSystem::Instance()->Push(
            input::InputEvent::TouchDown(0, {r.x + r.width * 0.5f, r.y + r.height * 0.5f}));
        // Press and release fall in different frames, so the button sees a touch that begins and
        // then ends.
        Frames(1);
        input::InputSystem::Instance()->Push(input::InputEvent::TouchUp(0));
        Frames(2);
    }
    // The rows on screen that show the in-use mark.
    static std::vector<std::string> RowsInUse(game::CharacterSelect& list) {
        std::vector<std::string> ids;
        // Both ends of the range are included. The id comes from the cell's own index and not from
        // the row number, because rows are recycled and a stale index is one of the faults this
        // should reveal. Rows without a picker cell are passed over.
        for (int row = list.scroller->firstVisibleRow(); row <= list.scroller->lastVisibleRow(); ++row)
            if (auto* cell = dynamic_cast<game::CharacterSelectCell*>(list.scroller->GetCellAtRow(row)))
                if (cell->gInUse && cell->gInUse->activeInHierarchy())
                    ids.push_back(list.cells[static_cast<std::size_t>(cell->index)].characterModel);
        return ids;
    }
    game::SelectCharacterViewUI* view = nullptr;
};
} // namespace

TEST_F(PickerRoadTest, ANoteSkinUnlockedByAnAdIsTheOnlyOneMarkedInUse) {
    // The tab visited once and left, as a player looking through the skins does.
    Click(view->transform()->Find("TabNotes")->gameObject());
    Frames(70);
    Click(view->transform()->Find("TabStage")->gameObject());
    Frames(70);
    Click(view->transform()->Find("TabNotes")->gameObject());
    Frames(70);
    game::CharacterSelect* notes = view->listNotes.Get();
    ASSERT_EQ(view->Shown(), notes);
    // Sets the starting point: after the tab was left and reopened there is still exactly one
    // mark.
    ASSERT_EQ(RowsInUse(*notes), (std::vector<std::string>{"default-note"}));
    // Taken only after the last change of tab, since recycled rows may show another item after a
    // rebuild. The index check below confirms that this row really shows "note-ice".
    auto* ice = dynamic_cast<game::CharacterSelectCell*>(notes->scroller->GetCellAtRow(1));
    ASSERT_NE(ice, nullptr);
    ASSERT_EQ(notes->cells[static_cast<std::size_t>(ice->index)].characterModel, "note-ice");
    Click(ice->gameObject());
    Frames(5);
    services::PlaceholderAdsSdk::Instance().outcome = services::AdOutcome::SHOWN;
    Click(notes->gButtonUnlockAds.Get());
    // Stops as soon as the ad is settled. The limit of 900 frames turns an ad that never ends into
    // a failed check below instead of an endless loop.
    for (int frame = 0; frame < 900 && notes->IsAdPending(); ++frame) Frames(1);
    Frames(40);
    // The stored choice is checked before the marks, so a failed unlock is told apart from a row
    // that was not redrawn.
    ASSERT_EQ(Prefs().GetString("NOTE-InUseCharacter"), "note-ice");
    EXPECT_EQ(RowsInUse(*notes), (std::vector<std::string>{"note-ice"}));
}

TEST_F(PickerRoadTest, TheOpenPickersTabIsTheOneLit) {
    // Collects every lit tab, not just the expected one, so a tab that stays lit after another
    // opens makes the list too long and fails the comparison.
    const auto litTabs = [this] {
        std::vector<std::string> names;
        for (auto* tab : FindObjectsOfType<game::TabHeader>())
            if (tab->gameObject()->activeInHierarchy() && tab->isActive())
                names.push_back(tab->gameObject()->name);
        return names;
    };
    EXPECT_EQ(litTabs(), (std::vector<std::string>{"TabHero"})) << "the screen opens on the heroes";
    // The tabs are opened one after another in the same scene, so each step also checks that the
    // previous tab went dark.
    for (const char* tab : {"TabNotes", "TabCombo", "TabTest", "TabRival"}) {
        Click(view->transform()->Find(tab)->gameObject());
        Frames(5);
        EXPECT_EQ(litTabs(), (std::vector<std::string>{tab}));
        // isActive is only the header's own answer; this checks the child object the player sees.
        const Transform* look = view->transform()->Find(tab)->Find("Active");
        ASSERT_NE(look, nullptr);
        EXPECT_TRUE(look->gameObject()->activeSelf());
    }
}
