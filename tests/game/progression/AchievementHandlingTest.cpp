/*
 * Follows a finished song from the activity bus to collected achievements, rewards, the
 * notification panel, the achievement list and the place a row leads to. The fixture builds
 * achievements and filters by hand, and Listen sets up a scene with an event handler and its
 * panel. A typical test then pushes an activity, runs a frame and reads the stores and rows.
 * Collected flags, coins, preferences and level settings are shared state, so the tests compare
 * with a balance read beforehand or put changed settings back.
 */
#include "ProgressionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/TextureCache.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/activity/ActionEventActivity.h"
#include "game/core/activity/GameActivityCenter.h"
#include "game/core/activity/MatchResultActivity.h"
#include "game/core/activity/SongFinishedActivity.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/stores/AchievementStore.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/progression/achievements/AchievementCollection.h"
#include "game/progression/achievements/AchievementEventHandler.h"
#include "game/progression/achievements/AchievementListController.h"
#include "game/progression/achievements/AchievementNotificationController.h"
#include "game/progression/achievements/CountableFilters.h"
#include "game/progression/achievements/MatchValueFilters.h"
#include "game/progression/achievements/PlayConditionFilters.h"
#include "game/progression/achievements/SongWeekFilters.h"

using namespace game;

namespace {
// The static builders need no scene. Listen does, and it must run before a test touches panel.
class AchievementHandlingTest : public testsupport::ProgressionTest {
protected:
    // An achievement with a coin reward and the given conditions.
    static std::shared_ptr<GeneralAchievement>
    Achievement(std::string id, std::vector<FilterPtr> conditions = {}, int coins = 0) {
        auto a = std::make_shared<GeneralAchievement>();
        a->id = std::move(id);
        a->title = a->id;
        a->filters = std::move(conditions);
        // With coins at 0 the reward list stays empty, instead of holding a reward worth nothing.
        if (coins > 0) a->rewards.push_back(RewardData{"coins", RewardType::GET_COIN, coins});
        return a;
    }
    // The way of comparing is left at the filter's default, which is strict: with n = 0 even a
    // game without a miss is refused, and achievement "d" in the batch test relies on that.
    static FilterPtr MissesBelow(int n) {
        auto f = std::make_shared<MissFilter>();
        f->totalMiss = n;
        return f;
    }
    // Completes after n judged games. The single target accepts a game with 3 misses as well as a
    // clean one, so the miss count has no say. The concrete type is returned so that a test can
    // keep the pointer and read currentCount, which lives in the filter itself.
    static std::shared_ptr<VolatineCountableFilter> CountWins(int n) {
        auto f = std::make_shared<VolatineCountableFilter>();
        f->count = n;
        f->targets = {MissFilter::UnlimitMissFilter()};
        return f;
    }
    // Stands for one game. To announce the same game twice, two activities must share one record,
    // so the batch test builds them by hand instead of calling this twice.
    static std::shared_ptr<SongFinishedActivity> Won(std::string song = "lantern-walk", int misses = 0) {
        return std::make_shared<SongFinishedActivity>(Game(std::move(song), misses));
    }
    // Asks the store and not the achievement object, so a true answer also shows that the result
    // was written down.
    static bool Collected(const std::string& id) {
        return PlayerDataSections::Instance().GetIdFlagData().IsCollected(id);
    }

    // A scene with the listener and its notification panel (one row template).
    AchievementEventHandler* Listen(std::shared_ptr<AchievementCollection> collection) {
        auto* root = engine::GameObject::Create("Root");
        auto* handler = root->AddComponent<AchievementEventHandler>();
        handler->achievementCollection = std::move(collection);
        auto* panelObject = engine::GameObject::Create("Panel", root->transform());
        panel = panelObject->AddComponent<AchievementNotificationController>();
        auto* rows = engine::GameObject::Create("Rows", panelObject->transform());
        panel->collectedAchievementContainer = rows;
        // The row template hangs under the root and not under Rows, so RowCount, which searches
        // Rows, does not find it among the shown rows.
        auto* prefab = engine::GameObject::Create("Row", root->transform());
        panel->collectedAchievementPrefab = prefab->AddComponent<AchievementNotificationItemController>();
        prefab->SetActive(false);
        // Hidden at first, so that a later look at activeSelf tells whether a batch of
        // achievements opened the panel.
        panelObject->SetActive(false);
        handler->achievementNotificationController = panel;
        // One frame lets the new components start before the test pushes its first activity.
        Frames(1);
        return handler;
    }
    std::vector<std::string> ShownRows() const {
        std::vector<std::string> ids;
        for (auto* row : panel->collectedAchievementContainer
                             ->GetComponentsInChildren<AchievementNotificationItemController>())
            ids.push_back(row->gameObject()->name);
        return ids;
    }
    static int RowCount(engine::GameObject* container) {
        return static_cast<int>(
            container->GetComponentsInChildren<AchievementNotificationItemController>().size());
    }

    // Null until Listen has run. The scene owns the component; this is a borrowed pointer.
    AchievementNotificationController* panel = nullptr;
};
} // namespace

// Calls CheckAchievementEvent directly, without bus or handler, so each answer belongs to exactly
// one achievement and one activity.
TEST_F(AchievementHandlingTest, EveryConditionIsAskedAndTheTutorialNeverCounts) {
    auto counter = CountWins(2);
    // The condition that will fail stands first on purpose: a check that stopped at the first
    // refusal would leave the counter at 0. Three misses against a limit of 1 are refused, yet the
    // counter must move to 1.
    auto strict = Achievement("strict", {MissesBelow(1), counter});
    auto anyWin = Achievement("any-win");
    auto first = Won("lantern-walk", 3);
    EXPECT_FALSE(strict->CheckAchievementEvent(first.get()));
    EXPECT_EQ(counter->currentCount, 1) << "the refused first condition does not stop the count";
    // The tutorial has 0 misses here, so it meets the miss limit and would bring the counter to 2
    // of 2. Being the tutorial is thus the one thing that can refuse it, for the achievement
    // without conditions as well.
    auto tutorial = Won("tutorial");
    EXPECT_FALSE(anyWin->CheckAchievementEvent(tutorial.get()));
    EXPECT_FALSE(strict->CheckAchievementEvent(tutorial.get()));
    EXPECT_EQ(counter->currentCount, 1) << "the tutorial never counts";
    EXPECT_FALSE(Collected("any-win"));

    auto lost = std::make_shared<MatchResultActivity>(Game());
    EXPECT_FALSE(anyWin->CheckAchievementEvent(lost.get()))
        << "a general achievement is not judged on losses";
    // An action event is accepted where the lost game was not. With no conditions nothing else can
    // refuse it, and the check itself sets the collected flag, with no handler involved.
    auto action = std::make_shared<ActionEventActivity>(std::make_shared<ActionEvent>(ActionEvent{"tap"}));
    EXPECT_TRUE(anyWin->CheckAchievementEvent(action.get()));
    EXPECT_TRUE(Collected("any-win"));

    // The mirror image of the general achievement: it refuses the won song and accepts the lost
    // match.
    LostGameAchievement loss;
    loss.id = "loss";
    EXPECT_FALSE(loss.CheckAchievementEvent(first.get()));
    EXPECT_TRUE(loss.CheckAchievementEvent(lost.get()));
}

TEST_F(AchievementHandlingTest, OneGameCollectsOnceShowsOneBatchAndGrantsAtOnce) {
    auto collection = std::make_shared<AchievementCollection>();
    auto counter = CountWins(2);
    // For one clean game, "a" has no condition and "b" allows 0 misses, which together pay 50 + 25
    // = 75 coins. "c" stands at 1 of 2, and "d" refuses because 0 is not below 0.
    collection->allAchievements = {Achievement("a", {}, 50), Achievement("b", {MissesBelow(1)}, 25),
                                   Achievement("c", {counter}), Achievement("d", {MissesBelow(0)})};
    Listen(collection);
    const int coinsBefore = PlayerDataStore::GetPlayerCoin();

    // The game controller and the result screen both announce one won game.
    auto record = Game("lantern-walk", 0);
    auto* bus = GameActivityCenter::Instance();
    // Both activities carry the same record pointer and are pushed before a frame runs. That
    // shared record is what makes them one game; two separate records would count as two.
    bus->PushActivity(std::make_shared<SongFinishedActivity>(record));
    bus->PushActivity(std::make_shared<SongFinishedActivity>(record));
    Frames(1);
    EXPECT_TRUE(Collected("a"));
    EXPECT_TRUE(Collected("b"));
    EXPECT_FALSE(Collected("c")) << "one game counted once";
    EXPECT_EQ(counter->currentCount, 1);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(RowCount(panel->collectedAchievementContainer.Get()), 2) << "both in one batch";
    EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coinsBefore + 75) << "rewards written when collected";
    // An empty queue shows that the repeated announcement was taken in the same frame and is not
    // waiting to be judged later.
    EXPECT_TRUE(bus->pendingActivities().empty());

    // A second game: the collected ones are not judged again; the counter completes.
    bus->PushActivity(Won("paper-kites", 0));
    Frames(1);
    EXPECT_TRUE(Collected("c"));
    // The panel shows the new batch alone, so the count drops from 2 rows to 1. "c" carries no
    // coins and the other two were already paid, so the balance stays at +75.
    EXPECT_EQ(RowCount(panel->collectedAchievementContainer.Get()), 1);
    EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coinsBefore + 75);
}

TEST_F(AchievementHandlingTest, PackagedItemAndBackgroundRewardsReachTheStoreThroughTheRewardSystem) {
    Level(); // the catalogue whose songs the background is chosen from
    // Uses the packaged achievements instead of hand-made ones, so this test depends on that data:
    // "paper-kites-clear" has to accept a game with 4 misses and give two star tickets and a
    // background.
    Listen(AchievementCollection::Load());
    const int tickets = PlayerDataStore::GetGachaItemCount("star_ticket");
    GameActivityCenter::Instance()->PushActivity(Won("paper-kites", 4));
    Frames(1);
    // Stops here if nothing was collected, since the reward checks below would then say nothing
    // about the reward system.
    ASSERT_TRUE(Collected("paper-kites-clear"));
    EXPECT_EQ(PlayerDataStore::GetGachaItemCount("star_ticket"), tickets + 2);
    // The test does not know which song's background will be chosen, so it counts the unlocked
    // ones over the whole catalogue. Exactly 1 also requires that none was unlocked before.
    int backgrounds = 0;
    for (const Song& song : Level()->songData->listSong)
        backgrounds += PlayerDataStore::IsCharacterUnlocked("MAP-", song.id) ? 1 : 0;
    EXPECT_EQ(backgrounds, 1) << "one background of a song that offers one";
}

TEST_F(AchievementHandlingTest, AutomaticPlayAndPracticeRangesJudgeNothing) {
    // A count of 1 would complete on the first judged win. A counter still at 0 at the end
    // therefore shows that the conditions were not even asked, which is stronger than the
    // achievement merely staying uncollected.
    auto counter = CountWins(1);
    auto collection = std::make_shared<AchievementCollection>();
    collection->allAchievements = {Achievement("bot", {counter})};
    Listen(collection);
    LevelController* level = Level();
    // The pointer is dereferenced right below, so a missing level must end the test here.
    ASSERT_NE(level, nullptr);
    level->isBotPlay = true;
    GameActivityCenter::Instance()->PushActivity(Won());
    Frames(1);
    // Automatic play is switched off again before the next push, so the second game can be refused
    // for its start time alone.
    level->isBotPlay = false;
    level->startTimeCustom = 10;
    GameActivityCenter::Instance()->PushActivity(Won());
    Frames(1);
    // The level is reached through a shared accessor, so the start time is put back once the case
    // is over.
    level->startTimeCustom = 0;
    EXPECT_EQ(counter->currentCount, 0);
    EXPECT_FALSE(Collected("bot"));
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(AchievementHandlingTest, TheListShowsCollectedFirstAndHidesTheBuiltInUnlocks) {
    auto collection = std::make_shared<AchievementCollection>();
    for (const char* id : {"one", "two", "three", "four"})
        collection->allAchievements.push_back(Achievement(id));
    auto hidden = std::make_shared<HiddenAchievement>();
    hidden->id = "hidden";
    collection->allAchievements.push_back(hidden);
    // Five achievements were added above, so the other five come from the collection itself. The
    // list must leave out those five and the hidden one, which leaves four rows.
    EXPECT_EQ(collection->AllAchievements().size(), 10u);
    // Marks the second and fourth, so that the expected order differs from the order in which they
    // were added.
    PlayerDataSections::Instance().GetIdFlagData().MarkCollected("two");
    PlayerDataSections::Instance().GetIdFlagData().MarkCollected("four");

    auto* root = engine::GameObject::Create("List");
    auto* list = root->AddComponent<AchievementListController>();
    list->achievementContainer = engine::GameObject::Create("Rows", root->transform());
    // The template is a sibling of the container, not a child, so the loop over children below
    // meets nothing but real rows.
    auto* prefab = engine::GameObject::Create("Row", root->transform());
    list->achievementItemPrefab = prefab->AddComponent<AchievementItemController>();
    prefab->SetActive(false);
    list->ShowCollection(collection);
    std::vector<std::string> order;
    auto* rows = list->achievementContainer->transform();
    // Reads the rows in child order, because the order is what is under test and not just which
    // rows exist.
    for (int i = 0; i < rows->childCount(); ++i)
        order.push_back(
            rows->GetChild(i)->gameObject()->GetComponent<AchievementItemController>()->Achievement()->Id());
    // Collected ones move to the front, and inside each group the collection's order is kept:
    // "two" before "four", then "one" before "three".
    EXPECT_EQ(order, (std::vector<std::string>{"two", "four", "one", "three"}));
}

TEST_F(AchievementHandlingTest, RowsShowProgressAndRewardLines) {
    auto counter = std::make_shared<VolatineCountableFilter>();
    counter->count = 5;
    // The count lies beyond its target on purpose: 7 / 5 would be 1.4, but the bar is expected to
    // stop at 1.0 while the text still shows the raw numbers.
    counter->currentCount = 7;
    auto a = Achievement("progress", {counter}, 10);
    a->rewards[0].description = "10 coins";
    RewardData background{"bg", RewardType::UNLOCK_BACKGROUND, 1};
    background.description = "Background of song";
    a->rewards.push_back(background);

    auto* go = engine::GameObject::Create("Row");
    auto* row = go->AddComponent<AchievementItemController>();
    auto* box = engine::GameObject::Create("Box", go->transform());
    row->progressContainer = box;
    row->progress = box->AddComponent<engine::ui::Image>();
    row->txtProgressDetail =
        engine::GameObject::Create("Detail", go->transform())->AddComponent<engine::ui::Text>();
    row->Show(a);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_FLOAT_EQ(row->progress->fillAmount, 1.0f);
    EXPECT_EQ(row->txtProgressDetail->text(), "7 / 5");

    // These settings are static and outlive the test, so they are saved here and written back
    // below. The checks in between use EXPECT and not ASSERT, so a failed one does not skip the
    // restoring lines.
    const int savedCustom = GameConfig::CUSTOM_MAP_OR_SONG_ENABLE;
    const int savedRewards = GameConfig::IS_REWARD_ACHIEVEMENT_ENABLED;
    // This setting governs the background line alone: 1 shows the reward's own description, 3
    // shows a text about custom music, and 0 drops the line while the coin line stays.
    GameConfig::CUSTOM_MAP_OR_SONG_ENABLE = 1;
    EXPECT_EQ(AchievementItemController::RewardText(*a), "Reward:\n10 coins\nBackground of song");
    GameConfig::CUSTOM_MAP_OR_SONG_ENABLE = 3;
    EXPECT_EQ(AchievementItemController::RewardText(*a), "Reward:\n10 coins\ncustom music of song of song");
    GameConfig::CUSTOM_MAP_OR_SONG_ENABLE = 0;
    EXPECT_EQ(AchievementItemController::RewardText(*a), "Reward:\n10 coins");
    // With achievement rewards switched off the whole text goes, heading included, although the
    // achievement still holds its coin reward.
    GameConfig::IS_REWARD_ACHIEVEMENT_ENABLED = 0;
    EXPECT_EQ(AchievementItemController::RewardText(*a), "");
    GameConfig::CUSTOM_MAP_OR_SONG_ENABLE = savedCustom;
    GameConfig::IS_REWARD_ACHIEVEMENT_ENABLED = savedRewards;

    auto noTarget = Achievement("no-target", {MissesBelow(3)});
    // Reuses the row whose bar was just visible, so Show has to hide the bar actively and cannot
    // rely on a fresh row's state.
    row->Show(noTarget);
    EXPECT_FALSE(box->activeSelf()) << "a target of 0 shows no bar";
}

TEST_F(AchievementHandlingTest, ARowLeadsToWhereItsAchievementIsPlayed) {
    ASSERT_NE(Level(), nullptr);
    auto* row = engine::GameObject::Create("Row")->AddComponent<AchievementItemController>();
    // Clicking a row leaves the name of the wanted sub-screen under this preference key, and the
    // test reads it back from there.
    const std::string key = SceneNames::SCENE_LEVEL_SELECT() + "subScene";
    auto& prefs = engine::store::PreferenceStore::Default();

    auto hard = std::make_shared<DifficultyModeFilter>(GameDifficulty::hard);
    row->Show(Achievement("hard", {hard}));
    row->OnClick();
    EXPECT_EQ(prefs.GetString(key), "FreePlay");

    auto song = std::make_shared<SongFilter>();
    song->targetSpecificSong = true;
    song->songId = "paper-kites";
    // The song condition is wrapped in a counting one and not listed directly, so the row has to
    // look into the counter's targets. The filter holds the id "paper-kites" while the search uses
    // the title "Paper Kites", so the id must also be turned into the song's name.
    auto counted = std::make_shared<VolatineCountableFilter>();
    counted->targets = {song};
    row->Show(Achievement("kites", {counted}));
    row->OnClick();
    EXPECT_EQ(prefs.GetString(key), "search_Paper Kites") << "a song inside a counting condition is found";

    auto week = std::make_shared<StoryModeWeekFilter>();
    week->weekFilter->week = 1;
    // Week and preference are first set to values the click should change, so that neither result
    // can be left over from an earlier step.
    Level()->currentWeek = 0;
    prefs.SetString(key, "");
    row->Show(Achievement("story", {week}));
    row->OnClick();
    EXPECT_EQ(Level()->currentWeek, 1);
    EXPECT_EQ(prefs.GetString(key), "StoryMode") << "the week map opens";

    PlayerDataSections::Instance().GetIdFlagData().MarkCollected("hard");
    Level()->currentWeek = 0;
    // Shares the id "hard", which was just marked as collected, but carries the story week
    // condition. A working click would move currentWeek to 1, as it did above, so a week still at
    // 0 shows that the click was ignored.
    auto collectedStory = Achievement("hard", {week});
    row->Show(collectedStory);
    row->OnClick();
    EXPECT_EQ(Level()->currentWeek, 0) << "a collected achievement leads nowhere";
}

// A notification row shows the picture of the song a counting condition counts, and a mode-unlock
// notification its packaged picture.
TEST_F(AchievementHandlingTest, NotificationRowsShowTheCountedSongsPictureAndTheModeUnlockPicture) {
    // Called for its effect and not its result: it brings up the level with its song catalogue.
    Level();
    auto song = std::make_shared<SongFilter>();
    song->targetSpecificSong = true;
    song->songId = "lantern-walk";
    auto counter = CountWins(1);
    // Replaces the target CountWins set, so the song can be found only inside the counting
    // condition.
    counter->targets = {song};
    auto collection = std::make_shared<AchievementCollection>();
    auto counted = Achievement("counted", {counter});
    counted->usedSongOrWeekSprite = true;
    collection->allAchievements = {counted};
    Listen(collection);
    // Listen makes a bare template. The images have to be added to it before an activity is
    // pushed, because the rows take their parts from it.
    auto* prefab = panel->collectedAchievementPrefab.Get();
    prefab->icon = engine::GameObject::Create("Icon", prefab->transform())->AddComponent<engine::ui::Image>();
    prefab->secondaryIcon =
        engine::GameObject::Create("Secondary", prefab->transform())->AddComponent<engine::ui::Image>();
    // Looks the rows up afresh on each call, since a new batch replaces the old rows and a kept
    // list would point at rows that are gone.
    auto rows = [this] {
        return panel->collectedAchievementContainer
            ->GetComponentsInChildren<AchievementNotificationItemController>();
    };

    GameActivityCenter::Instance()->PushActivity(Won("lantern-walk"));
    Frames(1);
    ASSERT_EQ(rows().size(), 1u);
    engine::ui::Image* secondary = rows().front()->secondaryIcon.Get();
    ASSERT_NE(secondary, nullptr);
    EXPECT_TRUE(secondary->gameObject()->activeSelf());
    EXPECT_TRUE(secondary->sprite.texture) << "the counted song's character";
    EXPECT_EQ(secondary->color.a, 1.0f);

    // Goes straight to the panel, with no collecting involved, so this part tests the picture
    // alone.
    panel->Show({GeneralAchievement::TwoRallekModeAchievement()});
    Frames(1); // the earlier row goes at the end of the frame
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_TRUE(rows().front()->icon->sprite.texture) << "the mode-unlock picture is packaged";
}

// The list row and the notification draw an achievement's icon whole, and the reward popup draws a
// reward's icon beside its amount: a packaged icon is one picture, and coins come with the coin.
TEST_F(AchievementHandlingTest, PackagedIconsAreOnePictureAndCoinRewardsShowTheCoin) {
    auto collection = AchievementCollection::Load();
    // With an empty collection the loop below would check nothing and still pass.
    ASSERT_FALSE(collection->allAchievements.empty());
    for (const AchievementPtr& a : collection->allAchievements) {
        SCOPED_TRACE(a->Id());
        auto icon = engine::gfx::TextureCache::Load(a->Icon());
        // The next line dereferences the icon, so a picture that fails to load ends the test here,
        // and the trace above names the achievement.
        ASSERT_NE(icon, nullptr);
        // Up to twice as wide as high still counts as one picture: 256 by 128 passes, while three
        // such square frames side by side, 384 by 128, do not.
        EXPECT_LE(icon->width(), 2 * icon->height()) << a->Icon() << " is a strip of frames";
        for (const RewardData& reward : a->Rewards()) {
            if (reward.rewardType == RewardType::GET_COIN) {
                EXPECT_EQ(reward.icon, "sprites/ui/icon_coin.png");
            }
        }
    }
}
