/*
 * Plays a weekly event through its scene: which week and reward rows are lit or finished, what the
 * next button does, and where the player ends up. Progress lives in preferences under keys that
 * begin with the event's id, one for the unlocked week and one per claimed reward, so a test
 * writes them before it opens the scene. Depending on them, PlayNextWeek claims a reward, starts a
 * week's songs or begins the event again. The level controller outlives the scenes and carries
 * mode, week, difficulty and song from one to the next.
 */
#include "game/scenes/EventScene.h"

#include "engine/core/SceneManager.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/presentation/Toast.h"
#include "game/progression/events/EventController.h"
#include "game/progression/events/WeekEventItem.h"
#include "game/scenes/GameScenes.h"
#include "game/songs/LevelController.h"
#include "support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using game::EventController;
using game::LevelController;

namespace {
// The packaged event: week 0 (easy, rewards partner-sun and note-ice), week 1 (normal, op-storm).
constexpr const char* EVENT = "lantern-festival";

class EventSceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store::PreferenceStore::Default().DeleteAll();
        game::PlayerDataStore::SetPlayGameCount(0);
        game::RegisterGameScenes();
    }
    // Wiping the preferences removes the stored week and claims, which would otherwise decide how
    // the next test's event opens.
    void TearDown() override {
        game::GameConfig::ResetToDefaults();
        store::PreferenceStore::Default().DeleteAll();
        EngineTest::TearDown();
    }
    // The number is the week now open, so 1 means that week 0 is cleared and 2 that both weeks
    // are. It is written before Open, as the rows are built from it.
    static void StoreWeek(int week) {
        store::PreferenceStore::Default().SetInt(std::string(EVENT) + "current-week-unlock", week);
    }
    EventController* Open() {
        SceneManager::LoadScene(EVENT);
        Frames(3);
        // The pointer is only good for this build of the screen; tests fetch it again after a
        // reload.
        return EventController::ins.Get();
    }
    static std::string ActiveScene() {
        Scene* scene = SceneManager::GetActiveScene();
        return scene ? scene->name() : std::string();
    }
    // Each row as kind:week:lit:finished, in list order.
    static std::vector<std::string> Rows(const EventController& screen) {
        std::vector<std::string> out;
        for (const auto& ref : screen.Rows()) {
            const game::WeekEventItem* row = ref.Get();
            const bool week = row->type == game::WeekEventItemType::week;
            // A reward row takes its week from its first reward, so it must hold at least one. An
            // open, unfinished week 0 reads week:0:lit:-.
            const int index = week ? row->weekSetting.index : row->rewards.front().weekIndex;
            out.push_back(std::string(week ? "week" : "reward") + ":" + std::to_string(index) + ":" +
                          (row->gGlow->activeSelf() ? "lit" : "-") + ":" +
                          (row->gFinished->activeSelf() ? "done" : "-"));
        }
        return out;
    }
};
} // namespace

// Follows one week through its stages, cleared, claimed and then on to the next week, with the
// rows compared at each of them.
TEST_F(EventSceneTest, AClearedWeeksRewardsAreClaimedByNextThenTheNextWeekPlays) {
    EventController* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(LevelController::ins()->gameMode, game::GameMode::EventMode);
    EXPECT_EQ(Rows(*screen),
              (std::vector<std::string>{"week:0:lit:-", "reward:0:-:-", "week:1:-:-", "reward:1:-:-"}))
        << "nothing is claimable before a week is cleared";
    EXPECT_FALSE(screen->Rows()[1]->IsClaimable());

    // Winning the week's only song clears it: the stored week moves on.
    LevelController* level = LevelController::ins();
    level->StartGame(game::GameMode::EventMode, "lantern-walk", false);
    // Asking for the next song is what moves the week on: none is left in week 0, so the call
    // gives null and the stored week goes from 0 to 1.
    EXPECT_EQ(level->NextSong(), nullptr) << "the week's last song leads back to the event";
    EXPECT_EQ(LevelController::GetCurrentWeekUnlock(), 1);

    // The scene is loaded again because the rows are compared as built from the new stored week.
    screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Rows(*screen),
              (std::vector<std::string>{"week:0:-:done", "reward:0:lit:-", "week:1:lit:-", "reward:1:-:-"}));
    EXPECT_TRUE(screen->Rows()[1]->IsClaimable());

    // With a reward waiting, this press claims it and shows the panel instead of starting week 1.
    screen->PlayNextWeek();
    EXPECT_TRUE(screen->gRewardReceive->gameObject()->activeSelf());
    EXPECT_FALSE(screen->gRewardReceive->gNext->activeSelf());
    // The stored claim keeps the reward from being given again once the screen is rebuilt.
    EXPECT_EQ(store::PreferenceStore::Default().GetInt(std::string(EVENT) + "_reward_0"), 1);
    EXPECT_TRUE(game::PlayerDataStore::IsCharacterUnlocked("PARTNER-", "partner-sun"));
    EXPECT_TRUE(game::PlayerDataStore::IsCharacterUnlocked("NOTE-", "note-ice"));
    EXPECT_FALSE(game::PlayerDataStore::IsCharacterUnlocked("OP-", "op-storm")) << "week 1 is not cleared";
    screen->PlayNextWeek(); // pressed again while the panel shows: claims nothing twice, plays nothing
    EXPECT_EQ(ActiveScene(), EVENT);

    Frames(60 * 3 + 5); // the panel's 3 s, then the screen is built again
    // The rebuild replaces the controller, so the old pointer is dropped for the current one.
    screen = EventController::ins.Get();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Rows(*screen),
              (std::vector<std::string>{"week:0:-:done", "reward:0:-:done", "week:1:lit:-", "reward:1:-:-"}));

    // The same call as before, but with nothing left to claim it starts week 1.
    screen->PlayNextWeek();
    Frames(60);
    EXPECT_EQ(level->gameDifficultMode, game::GameDifficulty::normal) << "week 1's difficulty";
    ASSERT_NE(level->GetCurrentSong(), nullptr);
    EXPECT_EQ(level->GetCurrentSong()->id, "paper-kites");
    EXPECT_EQ(ActiveScene(), "GameEventMode");
}

TEST_F(EventSceneTest, AfterTheLastWeekNextStartsTheEventOverAtWeekZero) {
    StoreWeek(2);
    // The last week's reward is marked as claimed, or the press would be spent on claiming it.
    // Week 0's is left unmarked and does not hold the press back.
    store::PreferenceStore::Default().SetInt(std::string(EVENT) + "_reward_1", 1);
    EventController* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->PlayNextWeek();
    LevelController* level = LevelController::ins();
    // Week and difficulty are checked before a frame has run, so they change within the call
    // itself; the song is looked at only after 60 frames.
    EXPECT_EQ(level->currentWeek, 0);
    EXPECT_EQ(LevelController::GetCurrentWeekUnlock(), 0);
    EXPECT_EQ(level->gameDifficultMode, game::GameDifficulty::easy) << "week 0's difficulty";
    Frames(60);
    ASSERT_NE(level->GetCurrentSong(), nullptr);
    EXPECT_EQ(level->GetCurrentSong()->id, "lantern-walk");
}

TEST_F(EventSceneTest, AWeekWithoutSongsShowsAToastAndTheScreenStays) {
    // Data with a hole: the second week's song is numbered 2, so week 1 has none.
    auto catalogue = std::make_shared<game::SongData>(*LevelController::Instance()->eventSongData);
    for (game::Song& song : catalogue->listSong)
        if (song.id == "paper-kites") song.week = 2;
    // The level controller gets a changed copy, so the catalogue it held before is not edited in
    // place.
    LevelController::Instance()->eventSongData = catalogue;
    StoreWeek(1);
    // Week 0 is cleared and claimed, which leaves the press nothing to do but start week 1.
    store::PreferenceStore::Default().SetInt(std::string(EVENT) + "_reward_0", 1);
    EventController* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->PlayNextWeek();
    Frames(30);
    std::vector<std::string> toasts;
    for (auto* toast : FindObjectsOfType<game::Toast>())
        if (toast->gameObject()->activeInHierarchy()) toasts.push_back(toast->infoText);
    EXPECT_EQ(toasts, (std::vector<std::string>{"This week has no songs"}));
    // The toast must not be followed by a scene change, as there is no song to play.
    EXPECT_EQ(ActiveScene(), EVENT);
}

TEST_F(EventSceneTest, WithoutAnEventCatalogueAndOnQuitTheStoryWeeksOpen) {
    // Mode select keeps its last panel under this key, its scene name followed by subScene.
    const std::string subScreenKey = game::SceneNames::SCENE_MODE_SELECT() + "subScene";
    EventController* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->QuitEvent();
    Frames(30);
    EXPECT_EQ(ActiveScene(), game::SceneNames::SCENE_MODE_SELECT());
    EXPECT_EQ(LevelController::ins()->gameMode, game::GameMode::StoryMode);
    // Quitting must clear the event's id along with the mode, so that the story does not run as
    // part of the event.
    EXPECT_TRUE(LevelController::ins()->eventId.empty());

    LevelController::ins()->eventSongData = nullptr;
    // Wiped between the two halves, so the last check sees what this second way out writes and not
    // what quitting left behind.
    store::PreferenceStore::Default().SetString(subScreenKey, "");
    SceneManager::LoadScene(EVENT);
    Frames(30);
    EXPECT_EQ(ActiveScene(), game::SceneNames::SCENE_MODE_SELECT());
    EXPECT_EQ(store::PreferenceStore::Default().GetString(subScreenKey), "StoryMode");
}

// Compares the rectangles on screen, so the layout has to be built before the rows are read; Open
// runs the frames for that.
TEST_F(EventSceneTest, EachRewardsKindIsWrittenBesideItsPictureNotOverIt) {
    EventController* screen = Open();
    ASSERT_NE(screen, nullptr);
    int cells = 0;
    for (const auto& ref : screen->Rows()) {
        const game::WeekEventItem* row = ref.Get();
        if (row->type != game::WeekEventItemType::reward) continue;
        // Each child of the holder is the cell of one reward, with a picture and a label in it.
        for (Transform* cell : row->tRewardHolder->transform()->children()) {
            auto* picture = cell->gameObject()->GetComponentInChildren<ui::Image>();
            Transform* label = cell->Find("Label");
            ASSERT_TRUE(picture && label);
            const Rect p = ui::RectTransform::Ensure(picture->gameObject())->GetScreenRect();
            const Rect l = ui::RectTransform::Ensure(label->gameObject())->GetScreenRect();
            SCOPED_TRACE(label->gameObject()->GetComponent<ui::Text>()->text());
            EXPECT_GT(p.width, 0.0f);
            // Two rectangles are apart if one ends before the other begins on either axis, with
            // half a pixel allowed for rounding. A label from 70 to 100 under a picture that
            // starts at 100 passes, since 100 is not above 100.5.
            const bool apart = l.y + l.height <= p.y + 0.5f || p.y + p.height <= l.y + 0.5f ||
                               l.x + l.width <= p.x + 0.5f || p.x + p.width <= l.x + 0.5f;
            EXPECT_TRUE(apart) << "label " << l.x << "," << l.y << " " << l.width << "x" << l.height
                               << " picture " << p.x << "," << p.y << " " << p.width << "x" << p.height;
            ++cells;
        }
    }
    // The count keeps the loop from passing without having compared a single cell.
    EXPECT_EQ(cells, 3) << "partner-sun and note-ice for week 0, op-storm for week 1";
}
