/*
 * Drives the challenge map inside mode select through real scene loads: it opens the map, presses
 * goals and Play, and checks the scene, toasts, popup and playing challenge that result. The
 * fixture opens the sub-screen, can put a generated road on it, and collects the visible goal rows
 * and toasts. Much of the state is process-wide (the challenge being played, the scroll value, the
 * ad outcome, the config, the preferences), so teardown resets it. Ad outcomes and the network
 * check's address have to be set before the screen opens.
 */
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/Window.h"
#include "engine/res/Resources.h"
#include "engine/services/PlaceholderAdsSdk.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/DataTransaction.h"
#include "game/modes/challenge/ChallengeResultPanels.h"
#include "game/presentation/Toast.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/progression/achievements/ChallengeAchievement.h"
#include "game/progression/challenges/ChallengeController.h"
#include "game/progression/challenges/ChallengeRoadMap.h"
#include "game/scenes/ChallengeScenes.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/modeselect/ModeSelectController.h"
#include "game/songs/LevelController.h"
#include "support/BannerStrip.h"
#include "support/EngineFixture.h"
#include "support/HttpTestServer.h"

#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace engine;
using game::BaseChallenge;
using game::ChallengeController;

namespace {
// Rows and controllers are looked up again after each scene load or rebuild of the map; pointers
// from before it are not used further.
class ChallengeScreenTest : public testsupport::EngineTest {
protected:
    // Tests with two runs call TearDown and SetUp by hand between them, so the pair has to leave a
    // state from which a fresh run can start.
    void SetUp() override {
        EngineTest::SetUp();
        store::PreferenceStore::Default().DeleteAll();
        game::PlayerDataStore::SetPlayGameCount(0);
        game::RegisterGameScenes();
    }
    void TearDown() override {
        engine::res::Resources::RemoveRoot(roads_);
        // Most tests never create the folder. The overload with an error code keeps a failed
        // removal from throwing out of the teardown.
        std::error_code ignored;
        std::filesystem::remove_all(roads_, ignored);
        // Both values are statics that outlive the scene. Left set, they would have the next test
        // open its map as if the player came back from a challenge.
        BaseChallenge::SetPlayingChallenge(nullptr, nullptr);
        BaseChallenge::VerticalMapScrollValue = 0;
        services::PlaceholderAdsSdk::Instance().outcome = services::AdOutcome::SHOWN;
        game::GameConfig::ResetToDefaults();
        store::PreferenceStore::Default().DeleteAll();
        EngineTest::TearDown();
    }
    // Mode select's challenge sub-screen, built and shown.
    ChallengeController* Open() {
        SceneManager::LoadScene(game::SceneNames::SCENE_MODE_SELECT());
        Frames(3);
        // The three frames above come first because the controller's static pointer is used here
        // without a check; the two after it let the sub-screen appear.
        game::ModeSelectController::ins->OnChallengeMenuClicked();
        Frames(2);
        auto controllers = FindObjectsOfType<ChallengeController>();
        // Gives null when no controller came up, so callers assert on the result before using it.
        return controllers.empty() ? nullptr : controllers.front();
    }
    // Shows on `screen` a road of `length` challenges one after another, read as the packaged map is.
    void ShowLongRoad(ChallengeController* screen, int length) {
        // Writes the road as JSON. For a length of 3 it holds c0 with next c1, c1 with next c2,
        // and c2 without a next, each with one goal, g0 to g2. The separator is left out before
        // the first entry and the next field after the last.
        std::string challenges;
        for (int i = 0; i < length; ++i)
            challenges += fmt::format(R"({}{{"id": "c{}", {}"challengeAchievements": [{{"id": "g{}"}}]}})",
                                      i ? ", " : "", i,
                                      i + 1 < length ? fmt::format(R"("next": ["c{}"], )", i + 1) : "", i);
        std::filesystem::create_directories(roads_);
        // The stream is a temporary that closes at the end of this statement, so the whole file is
        // on disk before Show reads it.
        std::ofstream(roads_ / "LongRoad.json") << R"({"challenges": [)" << challenges << "]}";
        engine::res::Resources::AddRoot(roads_);
        // The path is set before Show because Show is what reads the road; the name carries no
        // extension.
        screen->roadMapResourcePath = "LongRoad";
        screen->Show();
        Frames(1);
    }
    // The goal rows of the map in building order.
    static std::vector<game::ChallengeAchievementRow*> Goals() {
        std::vector<game::ChallengeAchievementRow*> rows;
        // Hidden rows are skipped, since the search may also return rows that are not on screen.
        for (auto* row : FindObjectsOfType<game::ChallengeAchievementRow>())
            if (row->gameObject()->activeInHierarchy()) rows.push_back(row);
        return rows;
    }
    static std::vector<std::string> Toasts() {
        // Gives the texts of all visible toasts, so a test that compares the whole list also
        // proves that there is just one.
        std::vector<std::string> texts;
        for (auto* toast : FindObjectsOfType<game::Toast>())
            if (toast->gameObject()->activeInHierarchy()) texts.push_back(toast->infoText);
        return texts;
    }
    static std::string ActiveScene() {
        // With no active scene the name is empty, which lets the waiting loops compare it in any
        // frame.
        Scene* scene = SceneManager::GetActiveScene();
        return scene ? scene->name() : std::string();
    }
    // One folder per test process: the test programs run side by side under ctest.
    std::filesystem::path roads_ = std::filesystem::path(::testing::TempDir()) /
                                   ("ostrebay_challenge_roads-" + std::to_string(::getpid()));
};
} // namespace

// Marks the first goal as got over by an ad, then presses Play under two ad outcomes: without an
// ad a toast shows and nothing starts, with a reward the challenge scene opens.
TEST_F(ChallengeScreenTest, AGoalGotOverByAnAdIsPlayedAgainOnlyAfterARewardedAd) {
    struct Case {
        services::AdOutcome outcome;
        bool plays;
    };
    for (const Case c : {Case{services::AdOutcome::NONE, false}, Case{services::AdOutcome::REWARDED, true}}) {
        if (c.plays) { // a new run for the second outcome
            // A second run needs clean state: a toast still showing from the first would end the
            // wait below at once. The test framework's own TearDown then pairs with this SetUp.
            TearDown();
            SetUp();
        }
        auto map = game::ChallengeRoadMap::Load();
        // The mark is made before the screen opens, so the row and its detail already show a goal
        // got over by an ad.
        map->start->challengeAchievements.front()->MarkChallengePassed(map->start->id);
        services::PlaceholderAdsSdk::Instance().outcome = c.outcome; // before any ad loads
        ChallengeController* screen = Open();
        ASSERT_NE(screen, nullptr);
        ASSERT_FALSE(Goals().empty());
        Goals().front()->OnClick();
        game::ChallengeAchievementDetail* detail = screen->challengeAchievementDetail.Get();
        ASSERT_TRUE(detail->gameObject()->activeSelf());
        // The icon tells the player that this goal's Play costs an ad.
        EXPECT_TRUE(detail->adsIcon->activeSelf());

        detail->OnPlayButtonClicked();
        // Runs at most 600 frames and stops at a toast or at the game scene, so a wrong outcome
        // ends the wait as soon as the right one does.
        for (int f = 0;
             f < 60 * 10 && Toasts().empty() && ActiveScene() != game::SceneNames::SCENE_GAME_CHALLENGE; ++f)
            Frames(1);
        if (c.plays) {
            // The challenge must be set as well as the scene loaded, because the static tells
            // which challenge is being played.
            EXPECT_EQ(BaseChallenge::PlayingChallenge, map->start);
            EXPECT_EQ(ActiveScene(), game::SceneNames::SCENE_GAME_CHALLENGE);
        } else {
            EXPECT_EQ(Toasts(), (std::vector<std::string>{
                                    "No ads or network is not available, please try again later"}));
            EXPECT_EQ(BaseChallenge::PlayingChallenge, nullptr) << "no ad, no play";
        }
    }
}

// With the switch for a check before play on, a goal is launched only once the scene's
// reachability check has answered; without an answer the network toast shows and nothing starts.
TEST_F(ChallengeScreenTest, WithTheCheckBeforePlayAGoalStartsOnlyWhenTheNetworkAnswers) {
    // The server lives outside the loop and serves both runs, so its list of requests keeps
    // growing; the count below is therefore taken as a difference.
    test::HttpTestServer server;
    server.Route("/ping", test::Response::Text("ok"));
    server.Route("/down", test::Response::Status(503));
    for (const bool reachable : {false, true}) {
        SCOPED_TRACE(reachable ? "reachable" : "unreachable");
        if (reachable) { // a new run
            TearDown();
            SetUp();
        }
        // Has to follow the TearDown above, which resets the config to its defaults.
        game::GameConfig::IS_CHECK_NETWORK_BEFORE_PLAY = 1;
        ::setenv("OSTREBAY_NETWORK_CHECK_URL", server.Url(reachable ? "/ping" : "/down").c_str(), 1);
        // The address is in the environment only while the scene opens, so it must be picked up
        // then; the later press on Play still uses it.
        ChallengeController* screen = Open();
        ::unsetenv("OSTREBAY_NETWORK_CHECK_URL");
        ASSERT_NE(screen, nullptr);
        ASSERT_FALSE(Goals().empty());
        Goals().front()->OnClick();
        // Counted just before Play, so requests made while opening do not matter: if 1 was made by
        // then, 2 are expected after the press.
        const std::size_t asked = server.Requests().size();
        screen->challengeAchievementDetail->OnPlayButtonClicked();
        // No frame has run since the press, so a launch that did not wait for the answer would
        // show here.
        EXPECT_EQ(BaseChallenge::PlayingChallenge, nullptr) << "nothing starts before the answer";
        // Gives the answer up to 300 frames, ending early on either outcome.
        for (int f = 0;
             f < 60 * 5 && Toasts().empty() && ActiveScene() != game::SceneNames::SCENE_GAME_CHALLENGE; ++f)
            Frames(1);
        EXPECT_EQ(server.Requests().size(), asked + 1) << "one check";
        if (reachable) {
            EXPECT_NE(BaseChallenge::PlayingChallenge, nullptr);
            EXPECT_EQ(ActiveScene(), game::SceneNames::SCENE_GAME_CHALLENGE);
        } else {
            EXPECT_EQ(Toasts(), (std::vector<std::string>{
                                    "No ads or network is not available, please try again later"}));
            EXPECT_EQ(BaseChallenge::PlayingChallenge, nullptr);
        }
    }
}

// The map is made from text with a song id that the catalogue lacks, to reach the failure after
// Play has begun loading.
TEST_F(ChallengeScreenTest, AGoalWhoseSongIsMissingEndsTheLoadingWithTheDownloadFailedPopup) {
    auto map =
        game::ChallengeRoadMap::FromJsonText(R"({"challenges": [{"id": "lost", "challengeAchievements": [
        {"id": "g", "songFilter": {"targetSpecificSong": true, "songId": "no-such-song"}}]}]})");
    ChallengeController* screen = Open();
    ASSERT_NE(screen, nullptr);
    game::ChallengeAchievementDetail* detail = screen->challengeAchievementDetail.Get();
    // The goal is on no map on screen, so the detail is shown for it directly instead of through a
    // row's click.
    detail->Show(map->start, map->start->challengeAchievements.front());
    detail->OnPlayButtonClicked();
    Frames(30);
    // The popup's static pointer can be null, so it is asserted before it is used.
    ASSERT_NE(game::CommonPopup::ins.Get(), nullptr);
    EXPECT_TRUE(game::CommonPopup::ins->IsShown());
    // The loading cover has to go away on failure too, or it would stay over the popup.
    EXPECT_FALSE(game::SceneLoading::Instance()->IsShown());
    EXPECT_EQ(ActiveScene(), game::SceneNames::SCENE_MODE_SELECT());
}

// Choosing a goal stores the map's scroll position in a static, and the next opening of the map
// during a challenge scrolls back to it.
TEST_F(ChallengeScreenTest, TheMapReopensWhereAGoalWasChosen) {
    ChallengeController* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Twelve challenges make the map taller than its view; a map that fits has no position to
    // keep.
    ShowLongRoad(screen, 12);
    ui::ScrollView* view = screen->scrollContainer.Get();
    ASSERT_NE(view, nullptr);
    view->SetVerticalNormalizedPosition(0.3f);
    // The position is read back instead of taking 0.3 for granted, so the later checks compare
    // with what the view really holds.
    const float chosen = view->verticalNormalizedPosition();
    // A value near 0 would prove little, since 0 is also what the static is reset to.
    ASSERT_GT(chosen, 0.05f) << "the map is taller than its view";
    Goals().front()->OnClick();
    EXPECT_FLOAT_EQ(BaseChallenge::VerticalMapScrollValue, chosen);

    // Back from a challenge: the map scrolls to where it was.
    auto map = game::ChallengeRoadMap::Load();
    // Set before Open, because the return is recognised while the screen comes up.
    BaseChallenge::SetPlayingChallenge(map->start, map->start->challengeAchievements.front());
    screen = Open();
    ASSERT_NE(screen, nullptr);
    // Builds the map again while the scrolling is under way, so the target has to survive a
    // rebuild.
    ShowLongRoad(screen, 12); // while the map scrolls back
    Frames(80);
    // The scroll is animated over the 80 frames, so the end position gets a tolerance of 0.01.
    EXPECT_NEAR(screen->scrollContainer->verticalNormalizedPosition(), chosen, 0.01f);
}

TEST_F(ChallengeScreenTest, ABrokenChallengeIsGotOverByARewardedAdAndTheMapOpensAgain) {
    auto map = game::ChallengeRoadMap::Load();
    // The goal is kept for the whole test; its state is asked by the challenge's id, so it shows
    // what the ad changed.
    const auto goal = map->start->challengeAchievements.front();
    BaseChallenge::SetPlayingChallenge(map->start, goal);
    services::PlaceholderAdsSdk::Instance().outcome = services::AdOutcome::REWARDED;
    ASSERT_NE(Open(), nullptr); // the run's ads start with the menus
    // The outcome is handed over before the scene loads, and the broken panel is expected as the
    // only one of its kind.
    game::DataTransaction::Instance()->gameResult = game::GameResultType::CHALLENGE_BROKEN;
    SceneManager::LoadScene(game::SceneNames::SCENE_CHALLENGE_GAME_RESULT);
    Frames(3);
    auto panels = FindObjectsOfType<game::ChallengeBrokenGameResult>();
    ASSERT_EQ(panels.size(), 1u);
    // Nothing of the start is got over yet, and a challenge follows it: the skip is offered.
    ASSERT_TRUE(panels.front()->btnUnlockWithAds->activeSelf());
    panels.front()->btnUnlockWithAds->GetComponent<engine::ui::Button>()->Press();
    // The result scene is active at first, so the loop really waits, up to 600 frames, for the ad
    // to finish and the menus to load. The three frames after it let mode select build before its
    // pointer is used.
    for (int f = 0; f < 60 * 10 && ActiveScene() != game::SceneNames::SCENE_MODE_SELECT(); ++f) Frames(1);
    Frames(3);
    EXPECT_TRUE(goal->IsChallengePassed(map->start->id));
    // A skip counts as completed here, although the goal's row shows the ad's mark and no tick.
    EXPECT_TRUE(goal->IsChallengeCompleted(map->start->id)) << "got over: the next challenge opens";
    EXPECT_EQ(ActiveScene(), game::SceneNames::SCENE_MODE_SELECT());
    EXPECT_EQ(game::ModeSelectController::ins->currentSubScene, "Challenge");
}

// A goal row tells how its goal was got over: faint and unmarked before, the ad's mark after a
// rewarded skip, the tick once it is completed by play (which clears the skip).
TEST_F(ChallengeScreenTest, AGoalRowShowsWhetherItsGoalWasGotOverByPlayOrByAnAd) {
    ChallengeController* screen = Open();
    ASSERT_NE(screen, nullptr);
    auto map = game::ChallengeRoadMap::Load();
    const auto goal = map->start->challengeAchievements.front();
    // Rows take their look when the map is shown, so each step shows it again and fetches the
    // first row anew.
    auto firstRow = [&] {
        screen->Show();
        Frames(1);
        std::vector<game::ChallengeAchievementRow*> rows = Goals();
        return rows.empty() ? nullptr : rows.front();
    };
    // The function is a plain pointer, so the steps' lambdas cannot capture; goal and challenge id
    // are passed in.
    struct Step {
        const char* name;
        void (*apply)(const game::ChallengeAchievement&, const std::string&);
        bool tick, ad;
        float alpha;
    } const steps[] = {
        {"not yet", [](const game::ChallengeAchievement&, const std::string&) {}, false, false, 0.3f},
        {"skipped by an ad",
         [](const game::ChallengeAchievement& g, const std::string& id) { g.MarkChallengePassed(id); }, false,
         true, 1.0f},
        {"then completed by play",
         [](const game::ChallengeAchievement& g, const std::string& id) { g.MarkChallengeCompleted(id); },
         true, false, 1.0f},
    };
    // The steps build on one another and their order counts: the last completes the goal that the
    // second had skipped, which is how the clearing of the ad's mark is tested.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.apply(*goal, map->start->id);
        game::ChallengeAchievementRow* row = firstRow();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->completedMark->activeSelf(), step.tick);
        EXPECT_EQ(row->byPassIcon->activeSelf(), step.ad);
        EXPECT_FLOAT_EQ(row->icon->color.a, step.alpha);
    }
}

TEST_F(ChallengeScreenTest, TheDetailOffersTheGoalsPlayModesAndSelectsTheFirst) {
    // The first goal names one play mode and the second names none, so both ways of choosing the
    // tabs are covered.
    auto map = game::ChallengeRoadMap::FromJsonText(R"({"challenges": [{"id": "c", "challengeAchievements": [
        {"id": "hop", "gameModes": [4]}, {"id": "any"}]}]})");
    ChallengeController* screen = Open();
    ASSERT_NE(screen, nullptr);
    game::ChallengeAchievementDetail* detail = screen->challengeAchievementDetail.Get();
    // Lists the visible tabs by name with a star on the selected one, so a single comparison
    // covers both which tabs are offered and which is chosen.
    auto shown = [&] {
        std::vector<std::string> out;
        for (GameObject* tab : {detail->noteDownButton.Get(), detail->noteUpButton.Get(),
                                detail->tilesHopButton.Get(), detail->shootingGameButton.Get()})
            if (tab->activeSelf())
                out.push_back(tab->name +
                              (tab->transform()->Find("Selected")->gameObject()->activeSelf() ? "*" : ""));
        return out;
    };
    detail->Show(map->start, map->start->challengeAchievements[0]);
    EXPECT_EQ(shown(), (std::vector<std::string>{"TilesHop*"}));
    // The choice must also reach the level controller, not just light the tab.
    EXPECT_EQ(game::LevelController::ins()->gameModeChallenge, game::GameMode::TilesHopFreePlay);
    // Shown on the same panel, so the tab of the goal before has to be hidden and the selection
    // moved.
    detail->Show(map->start, map->start->challengeAchievements[1]);
    EXPECT_EQ(shown(), (std::vector<std::string>{"NoteDown*"})) << "no modes: free play alone";
    EXPECT_EQ(game::LevelController::ins()->gameModeChallenge, game::GameMode::FreePlay);
}

// The packaged road on a tall screen with the banner up: the map reaches from under the title to
// just above the banner, and every node of the road is drawn whole inside it.
TEST_F(ChallengeScreenTest, TheMapFillsTheScreenAboveTheBannerWithEveryNodeWhole) {
    ChallengeController* screen = Open();
    ASSERT_NE(screen, nullptr);
    const Rect strip = testsupport::AddBannerLikeStrip();
    const Rect view = screen->scrollContainer->GetComponent<ui::RectTransform>()->GetScreenRect();
    // Screen y grows upwards, so the strip's top is its y plus its height. With a strip from 0 to
    // 100 in a window 2000 high, the map's lower edge must be at least 100 and less than 200.
    const float stripTop = strip.y + strip.height;
    EXPECT_GE(view.y, stripTop);
    EXPECT_LT(view.y - stripTop, 0.05f * static_cast<float>(gfx::Window::Instance().height()))
        << "the map ends high";
    int nodes = 0;
    for (auto* item : FindObjectsOfType<game::ChallengeItemController>()) {
        if (!item->gameObject()->activeInHierarchy()) continue;
        ++nodes;
        const Rect node = item->GetComponent<ui::RectTransform>()->GetScreenRect();
        // Two opposite corners are enough for an upright rectangle: if both lie inside the view,
        // so does the rest.
        EXPECT_TRUE(view.Contains({node.x, node.y}) &&
                    view.Contains({node.x + node.width, node.y + node.height}))
            << item->Id() << " is cut off by the map's edge";
    }
    // The count keeps the test from passing when no node was found, and has to follow the packaged
    // road if that changes.
    EXPECT_EQ(nodes, 4);
}

TEST_F(ChallengeScreenTest, TheDetailNamesTheGoalsSong) {
    ChallengeController* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(Goals().empty());
    Goals().front()->OnClick();
    const std::string shown = screen->challengeAchievementDetail->txtDescription->text();
    // Only the first line is compared. If the text has no line break, find gives npos and substr
    // returns the whole of it.
    EXPECT_EQ(shown.substr(0, shown.find('\n')), "Play Lantern Walk song") << shown;
    // And shows the song by its rival's picture.
    const engine::ui::Image* picture = screen->challengeAchievementDetail->imgIcon.Get();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->sprite.texture) << "the song's picture";
    // A picture can have a texture and still be invisible, so its opacity is checked too.
    EXPECT_FLOAT_EQ(picture->color.a, 1.0f);
}
