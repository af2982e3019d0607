/*
 * Drives mode select by controller calls, by touches and by stored state, and checks which
 * sub-screen opens, which song or week starts, and what the toasts, ads, network checks and
 * notices do on the way. Open loads the scene and returns the controller from its static ins,
 * which changes with every load, so a pointer from an earlier load must not be used after the next
 * one. Preferences, config and the ad outcome outlive a scene; the fixture resets them, and some
 * tests run its TearDown and SetUp between passes for a fresh profile. The last test needs no
 * scene and checks how UI scripts are parsed.
 */
#include "game/scenes/ModeSelectScene.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/Window.h"
#include "engine/input/InputSystem.h"
#include "engine/services/PlaceholderAdsSdk.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/services/UrlOpener.h"
#include "game/core/settings/SettingController.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/modes/landscape/GameLandscapeSongUI.h"
#include "game/online/ads/FrcUpdt.h"
#include "game/presentation/Toast.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/progression/achievements/AchievementListController.h"
#include "game/progression/achievements/BaseAchievement.h"
#include "game/progression/achievements/SongWeekFilters.h"
#include "game/scenes/AchievementScenes.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/modeselect/FreePlayController.h"
#include "game/screens/modeselect/ModeSelectController.h"
#include "game/screens/modeselect/SelectCharacterController.h"
#include "game/selection/CharacterItemUI.h"
#include "game/selection/songs/FreePlayTabHeaderController.h"
#include "game/selection/songs/ListSongController.h"
#include "game/selection/songs/SelectGameNoteDirection.h"
#include "game/selection/songs/SelectTapAreaControlMode.h"
#include "game/selection/songs/SongOptionPopup.h"
#include "game/selection/songs/SongUI.h"
#include "game/selection/songs/TabHeader.h"
#include "game/selection/songs/WeekProgressionUI.h"
#include "game/selection/songs/WeekSelect.h"
#include "game/songs/LevelController.h"
#include "game/tools/UiScript.h"
#include "support/EngineFixture.h"
#include "support/HttpTestServer.h"

#include <cstdlib>
#include <string>
#include <vector>

using namespace engine;
using game::ModeSelectController;

namespace {
class ModeSelectSceneTest : public testsupport::EngineTest {
protected:
    // Wiped preferences make every test start on a fresh profile, which the tests rely on when
    // they expect week 1 to be locked.
    void SetUp() override {
        EngineTest::SetUp();
        store::PreferenceStore::Default().DeleteAll();
        game::PlayerDataStore::SetPlayGameCount(0);
        game::RegisterGameScenes();
    }
    // The ad outcome lives in a singleton, so a test that made ads fail or be skipped would pass
    // that on to the next one if it were not set back to SHOWN here.
    void TearDown() override {
        services::PlaceholderAdsSdk::Instance().outcome = services::AdOutcome::SHOWN;
        game::GameConfig::ResetToDefaults();
        store::PreferenceStore::Default().DeleteAll();
        EngineTest::TearDown();
    }
    // Returns null when the scene has produced no controller, so callers assert on the result
    // before using it. Calling it again loads the scene anew, as coming back from a game does.
    ModeSelectController* Open() {
        SceneManager::LoadScene(game::SceneNames::SCENE_MODE_SELECT());
        Frames(3);
        return ModeSelectController::ins.Get();
    }
    // A touch in the middle of the target, pressed for a frame.
    void Click(GameObject* target) {
        // A fatal assertion leaves only this helper: with a null target the failure is recorded,
        // no touch is sent, and the calling test goes on.
        ASSERT_NE(target, nullptr);
        const Rect r = ui::RectTransform::Ensure(target)->GetScreenRect();
        const Vec2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        // Press and release go in with a frame between them, so the input system sees both as
        // separate states. The two frames after the release let the click take effect before the
        // test looks at it.
        input::InputSystem::Instance()->Push(input::InputEvent::TouchDown(0, at));
        Frames(1);
        input::InputSystem::Instance()->Push(input::InputEvent::TouchUp(0));
        Frames(2);
    }
    // The first shown button whose object's name starts with `prefix`.
    static GameObject* ActiveButton(const std::string& prefix) {
        // Finding from position 0 makes this a test of the name's beginning. When nothing matches,
        // the null result goes on to Click, which reports it.
        for (auto* button : FindObjectsOfType<ui::Button>())
            if (button->gameObject()->activeInHierarchy() && button->gameObject()->name.rfind(prefix, 0) == 0)
                return button->gameObject();
        return nullptr;
    }
    // Texts of the toasts on show.
    std::vector<std::string> Toasts() const {
        // The order is whatever the engine finds, so tests compare the whole list only where a
        // single toast is expected and otherwise search in it.
        std::vector<std::string> texts;
        for (auto* toast : FindObjectsOfType<game::Toast>())
            if (toast->gameObject()->activeInHierarchy()) texts.push_back(toast->infoText);
        return texts;
    }
};
} // namespace

TEST_F(ModeSelectSceneTest, FreePlayOpensAsASubScreenOrLoadsItsSceneByVersion) {
    game::GameConfig::MODE_SELECT_VERSION = 2;
    ModeSelectController* modes = Open();
    ASSERT_NE(modes, nullptr);
    // The second press meets a sub-screen that is already open: it must stay open and must not
    // start a mode.
    for (int press = 0; press < 2; ++press) {
        modes->OnClickFreePlay();
        Frames(1);
        EXPECT_EQ(modes->currentSubScene, "FreePlay");
        EXPECT_FALSE(modes->isStartingMode);
    }
    EXPECT_TRUE(modes->freePlayController->gameObject()->activeInHierarchy());
    EXPECT_EQ(game::LevelController::ins()->gameMode, game::GameMode::FreePlay);

    modes->OnCloseSubScreen();
    // Emptied by hand, so that the check at the end speaks for the version 0 path alone.
    modes->currentSubScene.clear();
    // With version 0 the press starts loading free play's own scene, so isStartingMode goes up and
    // no sub-screen name is recorded.
    game::GameConfig::MODE_SELECT_VERSION = 0;
    modes->OnClickFreePlay();
    EXPECT_TRUE(modes->isStartingMode);
    modes->OnClickFreePlay(); // busy: nothing
    EXPECT_TRUE(modes->currentSubScene.empty());
}

TEST_F(ModeSelectSceneTest, LandscapeFreePlayListsLandscapeRowsAndIsReopenedOnReturn) {
    ModeSelectController* modes = Open();
    ASSERT_NE(modes, nullptr);
    modes->OnClickFreePlay();
    // Pressed while free play is open: the landscape list has to replace that panel, not open over
    // it.
    modes->OnClickFreePlayLandscape();
    Frames(2);
    EXPECT_EQ(modes->currentSubScene, "FreePlayLandscape");
    EXPECT_EQ(game::LevelController::ins()->gameMode, game::GameMode::FreePlayLandscape);
    EXPECT_FALSE(modes->freePlayController->gameObject()->activeInHierarchy());
    ASSERT_TRUE(modes->freePlayLandscapeController->gameObject()->activeInHierarchy());
    int rows = 0;
    // A row can be active without carrying a song, so hasSong is needed to count only real
    // entries.
    for (auto* row : FindObjectsOfType<game::GameLandscapeSongUI>())
        if (row->gameObject()->activeInHierarchy() && row->hasSong) ++rows;
    EXPECT_GT(rows, 0);

    // Leaving a landscape game loads mode select again: the landscape list is back.
    Open();
    // Fetched again, because modes belongs to the scene that the second load has replaced.
    ModeSelectController* again = ModeSelectController::ins.Get();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->currentSubScene, "FreePlayLandscape");
    EXPECT_TRUE(again->freePlayLandscapeController->gameObject()->activeInHierarchy());
}

// Leaving free play on another tab and coming back lists all songs again: the strip must light
// the tab of all songs over that list, not the tab that was lit when the panel was left.
TEST_F(ModeSelectSceneTest, FreePlayShownAgainLightsTheTabOfTheListItShows) {
    game::GameConfig::MODE_SELECT_VERSION = 2;
    ModeSelectController* modes = Open();
    ASSERT_NE(modes, nullptr);
    // Gives the captions of all lit tabs. Comparing the result with a list of one proves both that
    // "ALL" is lit and that no other tab is.
    const auto lit = [] {
        std::vector<std::string> names;
        for (auto* tab : FindObjectsOfType<game::TabHeader>())
            if (tab->gameObject()->activeInHierarchy() && tab->isActive() && tab->label)
                names.push_back(tab->label->text());
        return names;
    };
    Click(ActiveButton("FreePlayButton"));
    ASSERT_EQ(modes->currentSubScene, "FreePlay");
    game::ListSongController* list = modes->freePlayController->listSongController.Get();
    // Tab 1 is the list of all songs, the one that free play opens with.
    ASSERT_EQ(list->currentTab, 1);
    EXPECT_EQ(lit(), std::vector<std::string>{"ALL"});

    auto* strip = FindObjectOfType<game::FreePlayTabHeaderController>();
    ASSERT_NE(strip, nullptr);
    game::TabHeader *favourites = nullptr, *week = nullptr;
    // The week's tab is recognised by its type, the first FreePlayTabHeader in the strip.
    // Favourites is recognised by its caption, which works only while the captions are in English.
    for (const auto& tab : strip->tabs) {
        if (!week && dynamic_cast<game::FreePlayTabHeader*>(tab.Get())) week = tab.Get();
        if (tab && tab->label && tab->label->text() == "Favorite") favourites = tab.Get();
    }
    ASSERT_NE(week, nullptr);
    for (game::TabHeader* tab : {favourites, week}) {
        ASSERT_NE(tab, nullptr);
        SCOPED_TRACE(tab->gameObject()->name);
        Click(tab->gameObject());
        // The pass has to leave from another tab that is really lit; otherwise finding "ALL" after
        // the return would prove nothing.
        ASSERT_NE(list->currentTab, 1);
        ASSERT_EQ(lit().size(), 1u);
        ASSERT_NE(lit().front(), "ALL");
        // Back only hides the panel and the scene stays loaded, so list and tab remain usable when
        // free play is shown again.
        Click(ActiveButton("BackButton"));
        ASSERT_FALSE(modes->freePlayController->gameObject()->activeInHierarchy());
        Click(ActiveButton("FreePlayButton"));
        ASSERT_TRUE(modes->freePlayController->gameObject()->activeInHierarchy());
        EXPECT_EQ(list->currentTab, 1) << "shown again with all songs";
        EXPECT_EQ(lit(), std::vector<std::string>{"ALL"}) << "the strip lights the list shown";
    }
}

TEST_F(ModeSelectSceneTest, AStoredSearchOpensFreePlayFillsTheBoxAndIsForgotten) {
    const std::string key = game::SceneNames::SCENE_MODE_SELECT() + "subScene";
    // Stored before the scene loads, because the scene reads it while opening. The value is the
    // "search_" prefix followed by the text for the search box.
    store::PreferenceStore::Default().SetString(key, "search_Paper");
    ModeSelectController* modes = Open();
    ASSERT_NE(modes, nullptr);
    Frames(3);
    auto* list = FindObjectOfType<game::ListSongController>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->searchInputField->text(), "Paper");
    // The full list has three songs, as the end of the test shows, so a single result means that
    // the search has been applied and not merely typed in.
    ASSERT_EQ(list->listSongs.size(), 1u);
    EXPECT_EQ(list->listSongs[0].id, "paper-kites");
    // The entry reads back empty once used, so the next visit does not repeat the search.
    EXPECT_EQ(store::PreferenceStore::Default().GetString(key), "");
    // Emptying the box brings back the tab shown before the search.
    list->searchInputField->SetText("");
    EXPECT_EQ(list->currentTab, 1);
    EXPECT_EQ(list->listSongs.size(), 3u);
}

// The free-play lists must open with their first card whole: its top edge inside the list's view,
// not scrolled up under the search box.
TEST_F(ModeSelectSceneTest, SongListsOpenWithTheFirstCardWhole) {
    // Measures how far the first card starts below the top of the list's view: a view top of 500
    // and a card top of 480 give 20, a card top of 520 gives -20, which means it is cut. When the
    // screen, list or first cell is null, the result is so far below zero that the caller's check
    // fails.
    const auto firstCardTopGap = [](game::FreePlayController* screen) -> float {
        game::ListSongController* list = screen ? screen->listSongController.Get() : nullptr;
        ui::RecyclingList* rows = list ? list->scroller.Get() : nullptr;
        ui::RecyclingListCell* first = rows ? rows->GetCellAtRow(0) : nullptr;
        if (!first) return -1e6f;
        Vec3 view[4], card[4];
        rows->scrollView()->viewRect()->GetWorldCorners(view);
        ui::RectTransform::Ensure(first->gameObject())->GetWorldCorners(card);
        // Corner 1 is the top left; world y grows upwards.
        return view[1].y - card[1].y;
    };
    // Pointers to members let one loop run both screens: open is called on the controller of the
    // current load, and screen is read from that same controller afterwards.
    struct Case {
        const char* name;
        void (ModeSelectController::*open)();
        Ref<game::FreePlayController> ModeSelectController::*screen;
    };
    const Case cases[] = {
        {"free play", &ModeSelectController::OnClickFreePlay, &ModeSelectController::freePlayController},
        {"landscape", &ModeSelectController::OnClickFreePlayLandscape,
         &ModeSelectController::freePlayLandscapeController},
    };
    for (const Case& c : cases) {
        ModeSelectController* modes = Open();
        ASSERT_NE(modes, nullptr) << c.name;
        (modes->*c.open)();
        Frames(3);
        game::FreePlayController* screen = (modes->*c.screen).Get();
        const float gap = firstCardTopGap(screen);
        // Together the two bounds accept a gap from -0.5 up to just under 1: 0.3 passes, -2 means
        // a cut card, and 1.2 means a list that is not at its top.
        EXPECT_GE(gap, -0.5f) << c.name << ": the first card starts above the view";
        EXPECT_LT(gap, 1.0f) << c.name << ": the list does not start at its top";
        // A search lists its results from the top as well.
        screen->listSongController->searchInputField->SetText("a");
        Frames(2);
        // The search must find at least one song, since a list without a first cell gives the
        // large negative gap and fails here.
        EXPECT_GE(firstCardTopGap(screen), -0.5f) << c.name << " after a search";
    }
}

TEST_F(ModeSelectSceneTest, TheFreePlayListEndsAboveTheBottomBanner) {
    ModeSelectController* modes = Open();
    ASSERT_NE(modes, nullptr);
    modes->OnClickFreePlay();
    Frames(3);
    ui::RecyclingList* rows = modes->freePlayController->listSongController->scroller.Get();
    ASSERT_NE(rows, nullptr);
    // The banner's strip as the ads SDK lays it out: its own canvas, the bottom edge, full width.
    GameObject* overlay = GameObject::Create("BannerLike");
    overlay->AddComponent<ui::Canvas>();
    overlay->AddComponent<ui::CanvasScaler>();
    GameObject* strip = GameObject::Create("Strip", overlay->transform());
    auto* stripRect = strip->AddComponent<ui::RectTransform>();
    // Anchored from the left to the right end of the bottom edge, so a width delta of 0 means the
    // full width and only the height is given.
    stripRect->SetAnchors({0, 0}, {1, 0});
    stripRect->SetSizeDelta({0, static_cast<float>(services::PlaceholderAdsSdk::BANNER_HEIGHT)});
    // Raised by half its height, so the strip starts at the bottom edge: a height of 100 gives an
    // offset of 50 and a span from 0 to 100.
    stripRect->SetAnchoredPosition({0, services::PlaceholderAdsSdk::BANNER_HEIGHT * 0.5f});
    // The new canvas needs a frame to lay itself out before its rectangle can be read.
    Frames(1);
    const Rect view = rows->scrollView()->viewRect()->GetScreenRect();
    const Rect banner = stripRect->GetScreenRect();
    EXPECT_GE(view.y, banner.y + banner.height - 0.5f) << "the list's bottom lies under the banner";
}

TEST_F(ModeSelectSceneTest, ALockedWeekStartsNothingAndAnEmptyWeekLeavesTheScreenUsable) {
    ModeSelectController* modes = Open();
    ASSERT_NE(modes, nullptr);
    modes->OnClickStoryMode();
    Frames(2);
    game::LevelController* level = game::LevelController::ins();
    level->currentWeek = 1; // locked on a fresh profile
    ASSERT_FALSE(level->IsWeekUnlocked(level->gameMode, 1));
    // A refused start has to leave both flags down. While isStartingMode is up further presses do
    // nothing, so a flag left raised would lock the player out of the screen.
    modes->OnClickStartStoryMode();
    Frames(2);
    EXPECT_FALSE(modes->isStartingMode);
    EXPECT_FALSE(modes->isSceneChanging);

    level->currentWeek = 40; // no songs
    // Started directly, past the button's lock check, so that the empty week itself is what ends
    // the start. The player is told by a toast and both flags are down again.
    modes->StartWeekSong(false, true, {});
    Frames(1);
    EXPECT_FALSE(modes->isStartingMode);
    EXPECT_FALSE(modes->isSceneChanging);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"This week has no songs"});
}

// A week whose first stage is not on the device asks the scene's reachability check first: no
// answer shows the network toast and starts nothing; an answer starts the week.
TEST_F(ModeSelectSceneTest, AWeekWhoseStageMustBeDownloadedAsksForTheNetworkFirst) {
    // The unreachable case is a server that answers 503, not one that is absent, so the request
    // can be counted in both passes.
    test::HttpTestServer server;
    server.Route("/ping", test::Response::Text("ok"));
    server.Route("/down", test::Response::Status(503));
    for (const bool reachable : {false, true}) {
        SCOPED_TRACE(reachable ? "reachable" : "unreachable");
        // Ends the first pass completely, with its scene, toast and preferences, before the second
        // one is judged.
        if (reachable) { // a new run
            TearDown();
            SetUp();
        }
        ::setenv("OSTREBAY_NETWORK_CHECK_URL", server.Url(reachable ? "/ping" : "/down").c_str(), 1);
        // The scene takes the address while it loads, so the variable is set just for this call
        // and removed straight after, before it can reach another test.
        ModeSelectController* modes = Open();
        ::unsetenv("OSTREBAY_NETWORK_CHECK_URL");
        ASSERT_NE(modes, nullptr);
        modes->OnClickStoryMode();
        Frames(2);
        game::LevelController* level = game::LevelController::ins();
        level->currentWeek = 0;
        // Marks every song of week 0, so that whichever stage comes first needs a download.
        for (game::Song& song : level->listSong)
            if (song.week == 0) song.isIncludeInBuild = false; // its week's pack is not on the device
        // Taken just before the press, so requests sent while the scene loaded are not mistaken
        // for the check.
        const std::size_t asked = server.Requests().size();
        modes->OnClickStartStoryMode();
        // The request leaves in the background, so frames run until the server has seen it, for at
        // most 300.
        for (int f = 0; f < 60 * 5 && server.Requests().size() == asked; ++f) Frames(1);
        ASSERT_EQ(server.Requests().size(), asked + 1) << "one check";
        // Waits for whichever outcome comes first, a toast or the loading screen. The checks below
        // then decide whether it was the right one.
        for (int f = 0; f < 60 && Toasts().empty() && !game::SceneLoading::Instance()->IsShown(); ++f)
            Frames(1);
        if (reachable) {
            EXPECT_TRUE(Toasts().empty());
            EXPECT_TRUE(game::SceneLoading::Instance()->IsShown()) << "the week starts";
        } else {
            EXPECT_EQ(Toasts(),
                      std::vector<std::string>{"No ads or network is not available, please try again later"});
            EXPECT_FALSE(modes->isStartingMode);
            EXPECT_FALSE(game::SceneLoading::Instance()->IsShown());
        }
    }
}

// The story map joins a week to the next by a line path behind the nodes: one straight piece from
// centre to centre, grey while the next week is locked and blue once it is open, shown only on the
// selected node.
TEST_F(ModeSelectSceneTest, TheStoryMapJoinsTheWeeksByStraightLinesColouredByTheNextWeeksLock) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "next week open" : "next week locked");
        if (open) { // a new run
            TearDown();
            SetUp();
        }
        ModeSelectController* modes = Open();
        ASSERT_NE(modes, nullptr);
        const game::LevelController* level = game::LevelController::ins();
        ASSERT_GE(level->weeksInfo.size(), 2u);
        const std::string nextWeek = level->weeksInfo[1].weekId;
        // Written before the story button is touched, so the map is already built with the week
        // open.
        if (open) game::PlayerDataStore::SetWeekUnlocked(game::GameMode::StoryMode, nextWeek, 1);
        Click(ActiveButton("StoryModeButton"));
        Frames(2);
        ASSERT_EQ(modes->currentSubScene, "StoryMode");
        game::WeekProgressionItem* first = nullptr;
        game::WeekProgressionItem* second = nullptr;
        // Nodes are matched by week id, so the test does not depend on the order in which the
        // engine finds them.
        for (auto* item : FindObjectsOfType<game::WeekProgressionItem>()) {
            if (item->weekId == level->weeksInfo[0].weekId) first = item;
            if (item->weekId == nextWeek) second = item;
        }
        ASSERT_TRUE(first && second);
        ASSERT_FALSE(first->linePaths.empty());
        const game::LinePathUI* line = first->linePaths[0].Get();
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->segments.size(), 1u);
        const ui::Image* piece = line->segments[0].Get();
        // Nodes whose centres are 200 apart need a piece 200 wide and 6 high, placed at 100 from
        // the first node, so that it spans exactly from centre to centre. Only the horizontal
        // distance enters the size and the place.
        const Vec2 gap = second->Position() - first->Position();
        EXPECT_EQ(ui::RectTransform::Ensure(piece->gameObject())->sizeDelta(), (Vec2{gap.x, 6}));
        EXPECT_EQ(piece->transform()->localPosition(), (Vec3{gap.x / 2, 0, 0}));
        // The colour depends on the second week's lock although the line belongs to the first
        // week's node.
        EXPECT_EQ(piece->color, open ? game::WEEK_LINE_OPEN : game::WEEK_LINE_CLOSED);

        // Touching a node selects its week, and only the selected node shows its lines.
        Click(first->gameObject());
        EXPECT_TRUE(first->isSelected);
        EXPECT_TRUE(piece->gameObject()->activeInHierarchy());
        // In the first pass this week is still locked, so a lock does not keep a node from being
        // selected.
        Click(second->gameObject());
        EXPECT_TRUE(second->isSelected);
        EXPECT_FALSE(first->isSelected);
        EXPECT_FALSE(piece->gameObject()->activeInHierarchy());
    }
}

// A row of the achievement list whose goal is a story week leads to the mode select's week map,
// on that week.
TEST_F(ModeSelectSceneTest, AStoryWeekAchievementOpensTheWeekMapOnItsWeek) {
    SceneManager::LoadScene(game::SCENE_ACHIEVEMENTS);
    Frames(3);
    // The goal's only filter names story week 1, and that filter is what the row has to turn into
    // a destination.
    auto week = std::make_shared<game::StoryModeWeekFilter>();
    week->weekFilter->week = 1;
    auto goal = std::make_shared<game::GeneralAchievement>();
    goal->id = goal->title = "week-one";
    goal->filters = {week};
    // A bare row outside the achievement list: Show hands it the goal, and the click alone has to
    // lead to mode select.
    auto* row = GameObject::Create("Row")->AddComponent<game::AchievementItemController>();
    row->Show(goal);
    row->OnClick();
    Frames(3);
    ModeSelectController* modes = ModeSelectController::ins.Get();
    ASSERT_NE(modes, nullptr);
    EXPECT_EQ(modes->currentSubScene, "StoryMode");
    ASSERT_TRUE(modes->weekSelect);
    EXPECT_TRUE(modes->weekSelect->gameObject()->activeInHierarchy());
    // Week 1 is locked on a fresh profile, so the map must have taken it from the goal and not
    // from the last unlocked week.
    EXPECT_EQ(game::LevelController::ins()->currentWeek, 1);
}

// The mode select asks the banner-data service for its force-update slot: a banner of this game
// for it covers the screen with the notice, whose touch opens the banner's address; an answer
// without one leaves the screen as it is.
TEST_F(ModeSelectSceneTest, AForceUpdateBannerCoversTheScreenWithTheNoticeToTheStore) {
    test::HttpTestServer server;
    // The last part of the path is cut out below and handed to the scene, so the route and the
    // scene's settings agree by construction.
    const std::string path = "/callback/demoappkey01/dv/c0ffee11d00d4badbeef5eed0ddba115";
    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed ? "listed" : "not listed");
        if (!listed) { // a new run
            TearDown();
            SetUp();
        }
        // The listed entry carries this game's id and the force-update slot. The other one differs
        // in both, so it must not raise the notice.
        const std::string entry =
            listed
                ? R"({"gameId": "com.Halvistor.Ostrebay.Android", "adsId": "FrcUpdt", "url": "https://store.example/ostrebay"})"
                : R"({"gameId": "Android", "adsId": "home-fullscreen", "url": "https://promo.example"})";
        server.Route(path, test::Response::Json(R"({"list": [)" + entry + "]}"));
        // Set in each pass, because the TearDown between them puts the config back to its
        // defaults.
        game::GameConfig::IS_CALL_API_REQUEST = 1;
        for (const auto& [name, value] :
             {std::pair{"OSTREBAY_BANNER_API_KEY", std::string("demoappkey01")},
              std::pair{"OSTREBAY_BANNER_CREDENTIAL", std::string("dv")},
              std::pair{"OSTREBAY_BANNER_SECRET", path.substr(path.rfind('/') + 1)},
              std::pair{"OSTREBAY_BANNER_DOMAIN", server.BaseUrl()}})
            ::setenv(name, value.c_str(), 1);
        // The scene picks up the four variables while it loads, so they exist only around this
        // call.
        ASSERT_NE(Open(), nullptr);
        for (const char* name : {"OSTREBAY_BANNER_API_KEY", "OSTREBAY_BANNER_CREDENTIAL",
                                 "OSTREBAY_BANNER_SECRET", "OSTREBAY_BANNER_DOMAIN"})
            ::unsetenv(name);
        auto* notice = FindObjectOfType<game::FrcUpdt>();
        ASSERT_NE(notice, nullptr) << "the mode select makes the checker";
        // Waits for the request to arrive, and the 30 frames after it leave time for the answer to
        // be handled. This matters most in the pass without a listed banner, where the notice can
        // be called absent only after the answer has come.
        for (int f = 0; f < 60 * 5 && server.Requests().empty(); ++f) Frames(1);
        Frames(30);
        EXPECT_EQ(notice->isShown, listed);
        GameObject* panel = GameObject::Find("ForceUpdatePanel");
        ASSERT_EQ(panel != nullptr, listed);
        // Without a notice there is no button to press, so the pass ends here.
        if (!listed) continue;
        panel->GetComponent<ui::Button>()->Press();
        EXPECT_EQ(game::LastOpenedUrl(), "https://store.example/ostrebay");
    }
}

TEST_F(ModeSelectSceneTest, WeekAdOutcomes) {
    // Both outcomes leave the week locked; the toast is what tells the player which one happened.
    struct Row {
        services::AdOutcome outcome;
        bool unlocked;
        const char* toast;
    } rows[] = {
        {services::AdOutcome::NONE, false, "No ads or network is not available, please try again later"},
        {services::AdOutcome::SKIPPED, false, "This ad is skipped"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.toast);
        // Both passes run within one fixture, so the preferences are wiped here to keep them
        // independent.
        store::PreferenceStore::Default().DeleteAll();
        services::PlaceholderAdsSdk::Instance().outcome = row.outcome;
        // The ads as a launch starts them: the unlock ad is loaded (or not) before it is asked for.
        game::AdsManager::Instance().Init(true);
        Frames(3);
        ModeSelectController* modes = Open();
        ASSERT_NE(modes, nullptr);
        modes->OnClickStoryMode();
        Frames(2);
        // Week 1 is locked on the wiped profile, so there is something for the ad to unlock.
        game::LevelController::ins()->currentWeek = 1;
        modes->OnClickTryWeekWithAds(); // UNLOCKWEEK 1: the unlock ad
        // Until the ad is over (the toast is then on its way up).
        for (int f = 0; f < 60 * 10 && Toasts().empty(); ++f) Frames(1);
        Frames(30);
        // After an ad that does not count, the screen must be as it was: no start pending, no
        // scene change and no loading cover left over it.
        EXPECT_FALSE(modes->isStartingMode);
        EXPECT_FALSE(modes->isSceneChanging);
        EXPECT_FALSE(game::SceneLoading::Instance()->IsShown());
        EXPECT_EQ(game::LevelController::ins()->IsWeekUnlocked(game::GameMode::StoryMode, 1), row.unlocked);
        // Searched rather than compared whole, since a toast from the earlier pass may still be on
        // show.
        const auto toasts = Toasts();
        EXPECT_NE(std::find(toasts.begin(), toasts.end(), row.toast), toasts.end());
    }
}

TEST_F(ModeSelectSceneTest, WeekStepsWrapAndTheMapFollows) {
    ModeSelectController* modes = Open();
    ASSERT_NE(modes, nullptr);
    modes->OnClickStoryMode();
    Frames(3);
    game::WeekSelect* week = game::WeekSelect::ins.Get();
    ASSERT_NE(week, nullptr);
    game::LevelController* level = game::LevelController::ins();
    // The highest week index, not the number of weeks: with 0 and 1 available, going on from 1
    // leads to 0 and going back from 0 leads to 1.
    ASSERT_EQ(level->GetMaxWeek(), 1);
    EXPECT_EQ(level->currentWeek, 0); // the last unlocked week
    EXPECT_TRUE(week->gStartGame->activeSelf());
    week->NextWeek();
    EXPECT_EQ(level->currentWeek, 1);
    // The lock and the start button take each other's place, so a locked week offers nothing to
    // press for a start.
    EXPECT_TRUE(week->gLockWeek->activeSelf());
    EXPECT_FALSE(week->gStartGame->activeSelf());
    week->NextWeek();
    EXPECT_EQ(level->currentWeek, 0);
    week->PrevWeek();
    EXPECT_EQ(level->currentWeek, 1);
    // An index beyond the last week is refused with false.
    level->currentWeek = 7;
    EXPECT_FALSE(week->RefreshWeek());
    // A slow decoration of an earlier week must not cover the week now shown.
    level->currentWeek = 0;
    week->RefreshWeek();
    // Two weeks are asked for with no frame between them. After 180 frames, time for either
    // decoration to arrive, the item shown has to be that of the later request.
    week->SelectWeek(1);
    Frames(60 * 3);
    ASSERT_TRUE(week->shownItem);
    EXPECT_EQ(week->shownItem->listTrack[0]->text(), "Lantern Walk");
}

// Rising notes are offered where their game scene is built: on a free-play card and in its song
// options; the settings' note direction is where a card with open rising notes starts.
TEST_F(ModeSelectSceneTest, RisingNotesAreOfferedWhereTheirGameIsBuiltAndTheSettingChoosesThem) {
    // With the lock at 0 rising notes are open without being unlocked first, so the card is free
    // to start with them.
    game::GameConfig::IS_LOCK_NOTE_UP = 0;
    // Set before the scene opens, since the card takes its starting direction from this setting; 1
    // stands for DOWN_TO_UP, as the check on the switch shows.
    game::SettingController::CurrentNoteDirection(1);
    ModeSelectController* modes = Open();
    ASSERT_NE(modes, nullptr);
    modes->OnClickFreePlay();
    Frames(2);
    game::SongUI* card = nullptr;
    // Landscape rows are found as SongUI too, so the cast sorts them out. With no break, the last
    // fitting card is the one used.
    for (auto* row : FindObjectsOfType<game::SongUI>())
        if (row->gameObject()->activeInHierarchy() && row->hasSong && row->song.hasNoteUpMode &&
            row->selectGameNoteDirection && !dynamic_cast<game::GameLandscapeSongUI*>(row))
            card = row;
    ASSERT_NE(card, nullptr) << "a free-play card of a song that has rising notes";
    EXPECT_TRUE(card->selectGameNoteDirection->gameObject()->activeSelf()) << "the Fall/Rise switch";
    EXPECT_EQ(card->selectGameNoteDirection->noteDirection, game::NoteDirection::DOWN_TO_UP);
    card->OnClickCustomSongOptionPopup();
    Frames(1);
    game::SongOptionPopup* popup = game::SongOptionPopup::ins.Get();
    ASSERT_NE(popup, nullptr);
    Transform* box = popup->container->transform();
    ASSERT_TRUE(popup->container->activeSelf());
    EXPECT_TRUE(box->Find("OptionNoteUp")->gameObject()->activeSelf());
    EXPECT_TRUE(box->Find("OptionNoteDown")->gameObject()->activeSelf());
    popup->Hide();

    // The fixture's TearDown does not name this setting, so the test puts it back itself.
    game::SettingController::CurrentNoteDirection(0);
}

// A landscape row switched to Rise plays, after the tap-area choice, the landscape list's own
// rising-note game, held upright as every scene but the falling-note landscape game.
TEST_F(ModeSelectSceneTest, ALandscapeRowsRiseStartsTheLandscapeListsRisingGameUpright) {
    game::GameConfig::IS_LOCK_NOTE_UP = 0;
    ModeSelectController* modes = Open();
    ASSERT_NE(modes, nullptr);
    modes->OnClickFreePlayLandscape();
    Frames(2);
    game::SongUI* card = nullptr;
    // Keeps the first row that has a song with rising notes. The song must also be in the build,
    // so that Play does not first need its files from the network.
    for (auto* row : FindObjectsOfType<game::GameLandscapeSongUI>())
        if (row->gameObject()->activeInHierarchy() && row->hasSong && row->song.hasNoteUpMode &&
            row->song.isIncludeInBuild && !card)
            card = row;
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->selectGameNoteDirection.Get(), nullptr) << "the landscape row has its Fall/Rise switch";
    EXPECT_TRUE(card->selectGameNoteDirection->gameObject()->activeInHierarchy());
    card->selectGameNoteDirection->SelectGameNoteUp();
    ASSERT_EQ(card->selectGameNoteDirection->noteDirection, game::NoteDirection::DOWN_TO_UP);
    // Play does not start the game yet: it brings up the tap-area choice, and OnPlaySong below
    // confirms that choice and starts the song.
    card->Play();
    Frames(1);
    ASSERT_NE(game::SelectTapAreaControlMode::ins.Get(), nullptr);
    game::SelectTapAreaControlMode::ins->OnPlaySong();
    // The rising game started from the landscape list has a mode of its own, apart from
    // FreePlayLandscape.
    EXPECT_EQ(game::LevelController::Instance()->gameMode, game::GameMode::FreePlayNoteUpLandscape);
    // The scene changes some frames after the start, so this waits for its name, for at most 180
    // frames.
    for (int f = 0; f < 60 * 3 && SceneManager::GetActiveScene()->name() != "GameDownToUpLandscape"; ++f)
        Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "GameDownToUpLandscape");
    EXPECT_EQ(engine::gfx::Window::Instance().orientation(), engine::gfx::ScreenOrientation::PORTRAIT);
}

TEST_F(ModeSelectSceneTest, ASkippedUnlockAdEndsTheLoadingScreen) {
    services::PlaceholderAdsSdk::Instance().outcome = services::AdOutcome::SKIPPED;
    Open();
    // A card made by hand, outside the song lists, with just the song, its id and hasSong filled
    // in.
    auto* card = GameObject::Create("card")->AddComponent<game::SongUI>();
    card->song = game::Song("lantern-walk", "", "Lantern Walk", "Rival", false, false, true, true);
    card->songID = "lantern-walk";
    card->hasSong = true;
    // The test raises the loading screen itself, so it can go down again only if the skipped ad's
    // path ends it.
    game::SceneLoading::Instance()->StartLoading();
    card->viewAdsToUnlock();
    for (int f = 0; f < 60 * 10 && Toasts().empty(); ++f) Frames(1);
    Frames(30);
    EXPECT_FALSE(game::SceneLoading::Instance()->IsShown());
    // A skipped ad earns nothing towards the unlock.
    EXPECT_EQ(game::PlayerDataStore::GetAdsSongWatchCount(game::GameMode::FreePlay, "lantern-walk"), 0);
    const auto toasts = Toasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "This ad is skipped"), toasts.end());
}

TEST_F(ModeSelectSceneTest, ThreeAdsUnlockASongOneAtATimeAndEachStartsIt) {
    Open();
    auto* go = GameObject::Create("card");
    auto* card = go->AddComponent<game::SongUI>();
    // The label is made here and handed to the card, so the test can read the remaining count
    // straight from it.
    auto* count = GameObject::Create("count", go->transform())->AddComponent<engine::ui::Text>();
    card->numAdsRemainText = Ref<engine::ui::Text>(count);
    card->SetInfo("1", game::Song("lantern-walk", "", "Lantern Walk", "Rival", false, false, true, true), 0,
                  3, false, false, 3, nullptr);
    EXPECT_EQ(count->text(), "x3");
    game::LevelController* level = game::LevelController::ins();
    // What the label reads after the first and second ad: 3 - 1 = 2 and 3 - 2 = 1.
    const std::vector<std::string> shown = {"x2", "x1"};
    for (int ad = 0; ad < 3; ++ad) {
        // Put back before each ad, so every pass starts from the same current song.
        level->currentSongId = 0;
        // Calls what runs after a finished ad directly, so no ad has to be played and no frames
        // are needed.
        card->OnAdWatchedForUnlock();
        EXPECT_EQ(game::PlayerDataStore::GetAdsSongWatchCount(game::GameMode::FreePlay, "lantern-walk"),
                  ad + 1);
        ASSERT_NE(level->GetCurrentSong(), nullptr);
        EXPECT_EQ(level->GetCurrentSong()->id, "lantern-walk"); // every ad starts the song
        if (ad < 2) {
            EXPECT_EQ(count->text(), shown[static_cast<std::size_t>(ad)]);
            // The unlock entry stays at 0 after the first and second ad, although the song is
            // started each time; only the third ad writes it.
            EXPECT_EQ(store::PreferenceStore::Default().GetInt("unlock_song_FreePlay_lantern-walk"), 0);
        }
    }
    EXPECT_GE(store::PreferenceStore::Default().GetInt("unlock_song_FreePlay_lantern-walk"), 1);
    const auto toasts = Toasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "Unlocked successfully"), toasts.end());
}

TEST_F(ModeSelectSceneTest, TheCharacterTestEntryOpensItsListAndBackShowsTheModes) {
    game::GameConfig::MODE_SELECT_VERSION = 2;
    ModeSelectController* modes = Open();
    ASSERT_NE(modes, nullptr);
    modes->OnClickCharacterTestMode();
    Frames(2);
    EXPECT_EQ(modes->currentSubScene, "CharacterTest");
    EXPECT_EQ(game::LevelController::ins()->gameMode, game::GameMode::CharacterTest);
    int shown = 0;
    for (auto* item : FindObjectsOfType<game::CharacterItemUI>())
        if (item->gameObject()->activeInHierarchy()) ++shown;
    EXPECT_EQ(shown, 5) << "one item per test character";

    auto* list = FindObjectOfType<game::SelectCharacterController>();
    ASSERT_NE(list, nullptr);
    // A reference that turns false when its object is destroyed. Checking ins alone would not do,
    // since it may still hold the old controller; the loop therefore waits until the old one is
    // gone and a new one is there.
    engine::Ref<ModeSelectController> before(modes);
    list->OnBackButtonClick();
    for (int i = 0; i < 600 && (before || !ModeSelectController::ins); ++i) Frames(1);
    ASSERT_FALSE(before) << "mode select loads again";
    ASSERT_TRUE(ModeSelectController::ins);
    Frames(3);
    // Unlike landscape free play, which comes back after a reload, the character list is forgotten
    // when it is left by its back button.
    EXPECT_TRUE(ModeSelectController::ins->currentSubScene.empty()) << "the list is not reopened";
    EXPECT_EQ(game::LevelController::ins()->gameMode, game::GameMode::StoryMode);

    // Below version 1 the list is a scene of its own.
    game::GameConfig::MODE_SELECT_VERSION = 0;
    // With version 0 the press loads another scene, so the flag goes up at once and no frame is
    // needed to see it.
    ModeSelectController::ins->OnClickCharacterTestMode();
    EXPECT_TRUE(ModeSelectController::ins->isStartingMode);
}

TEST(UiScriptTest, LinesAreReadOrRefusedByNumber) {
    game::UiScriptProgram program;
    std::string error;
    EXPECT_TRUE(
        game::ParseUiScript("# menu\nquit-on-result\nt=0.5 click FreePlayButton\n\nt=1 type SearchField "
                            "Paper Kites\nt=9 quit\n",
                            program, error))
        << error;
    // The comment and the blank line give no step, and quit-on-result sets a flag instead of
    // adding one, so the click, the typing and the quit are all that count.
    ASSERT_EQ(program.steps.size(), 3u);
    EXPECT_TRUE(program.quitOnResult);
    // Everything after the field's name is the text to type, spaces included.
    EXPECT_EQ(program.steps[1].text, "Paper Kites");
    // An exact comparison is sound here because 0.5 has an exact binary form.
    EXPECT_EQ(program.steps[0].time, 0.5);
    game::UiScriptProgram bad;
    error.clear();
    EXPECT_FALSE(game::ParseUiScript("t=1 click\nt=x click A\nt=-1 quit\nt=2 jump A\nt=3 click B\n"
                                     "t=4 wait\nt=5 wait-catalogue A\nt=6 wait-gone A\nt=7 wait-catalogue\n",
                                     bad, error));
    for (const char* line : {"line 1", "line 2", "line 3", "line 4", "line 6", "line 7"})
        EXPECT_NE(error.find(line), std::string::npos) << line;
    for (const char* line : {"line 5", "line 8", "line 9"})
        EXPECT_EQ(error.find(line), std::string::npos) << line;
}
