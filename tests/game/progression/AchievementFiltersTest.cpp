/*
 * Feeds game records and other events to the achievement conditions and checks what they answer.
 * Game makes a record, Context wraps it as the event of a finished game, and CheckAchievementEvent
 * gives the answer, while IsBroken judges a bare record. Conditions nest: counting and combining
 * ones hold others and ask them first. Stored counters and the lists of clean songs live in the
 * shared player data and not in the conditions, so the order of events within a test matters.
 */
#include "ProgressionFixture.h"
#include "game/core/activity/ActionEventInfo.h"
#include "game/core/activity/PlayRecordEvent.h"
#include "game/core/stores/AchievementStore.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/progression/achievements/CountableFilters.h"
#include "game/progression/achievements/MatchValueFilters.h"
#include "game/progression/achievements/MultipleFilters.h"
#include "game/progression/achievements/PlayConditionFilters.h"
#include "game/progression/achievements/SongWeekFilters.h"
#include "game/progression/achievements/TopPercentFilters.h"

#include <ctime>
#include <vector>

using namespace game;

namespace {
class AchievementFiltersTest : public testsupport::ProgressionTest {};

// A condition that accepts every event whose record has no misses.
std::shared_ptr<MissFilter> NoMiss() {
    auto f = std::make_shared<MissFilter>();
    f->totalMiss = 0;
    f->compareModes = CompareMode::EQUALS;
    return f;
}

// Builds a counting condition of the given class that counts games without misses. The id is the
// same for each one made here, which is what lets two stored ones share a counter.
template <class Counting>
std::shared_ptr<Counting> Counter(CompareMode mode, int count) {
    auto f = std::make_shared<Counting>();
    f->achievementId = "counter";
    f->compareModes = mode;
    f->count = count;
    f->targets = {NoMiss()};
    return f;
}

// Sends the same event several times and returns the answers in order. A counting condition counts
// each sending, so one record is enough.
std::vector<bool> Answers(BaseAchievementFilter& f, int events) {
    auto context = testsupport::ProgressionTest::Context(testsupport::ProgressionTest::Game());
    std::vector<bool> answers;
    for (int i = 0; i < events; ++i) answers.push_back(f.CheckAchievementEvent(&context));
    return answers;
}

std::chrono::system_clock::time_point LocalTime(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    // A negative value lets mktime work out daylight saving time itself. The fields are read as
    // local time, so the expected weekday and hour do not depend on the zone of the machine.
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}
} // namespace

// The count goes up first and is compared afterwards. EQUALS 3 sees 1, 2, 3, 4 and accepts only
// the third event, MORE_THAN 5 accepts from the sixth on, and LESS_THAN 3 stops accepting at the
// third.
TEST_F(AchievementFiltersTest, CountingConditionsAnswerAfterTheIncrease) {
    auto equals = Counter<VolatineCountableFilter>(CompareMode::EQUALS, 3);
    EXPECT_EQ(Answers(*equals, 4), (std::vector<bool>{false, false, true, false}));
    auto more = Counter<VolatineCountableFilter>(CompareMode::MORE_THAN, 5);
    EXPECT_EQ(Answers(*more, 7), (std::vector<bool>{false, false, false, false, false, true, true}));
    auto less = Counter<VolatineCountableFilter>(CompareMode::LESS_THAN, 3);
    EXPECT_EQ(Answers(*less, 3), (std::vector<bool>{true, true, false}));

    // A refused event neither counts nor answers true.
    auto refused = Context(Game("lantern-walk", 2));
    EXPECT_FALSE(equals->CheckAchievementEvent(&refused));
    // Still 4 from the events sent through Answers above, so the game with two misses was not
    // counted.
    EXPECT_EQ(equals->CurrentCount(), 4);
    EXPECT_FALSE(equals->CheckAchievementEvent(nullptr));
    // Progress is not capped at the target: it reads 4 of 3. The null event before it left the
    // count alone too.
    EXPECT_EQ(equals->Progress().Current, 4);
    EXPECT_EQ(equals->Progress().Target, 3);
}

TEST_F(AchievementFiltersTest, ACountingConditionWithoutIdRefusesWithoutCountingOrRaising) {
    // With a target of 1, a single counted event would be accepted at once, so a false answer can
    // only come from the missing id.
    auto memory = Counter<VolatineCountableFilter>(CompareMode::EQUALS, 1);
    auto stored = Counter<NoneVolatineCountableFilter>(CompareMode::EQUALS, 1);
    memory->achievementId.clear();
    stored->achievementId.clear();
    auto context = Context(Game());
    EXPECT_NO_THROW(EXPECT_FALSE(memory->CheckAchievementEvent(&context)));
    EXPECT_NO_THROW(EXPECT_FALSE(stored->CheckAchievementEvent(&context)));
    EXPECT_EQ(memory->CurrentCount(), 0);
    // Nothing may be stored under the empty id either, where conditions without an id would
    // otherwise share a counter.
    EXPECT_EQ(PlayerDataSections::Instance().GetIdFlagData().GetCounter(""), 0);
}

TEST_F(AchievementFiltersTest, TheStoredCounterIsSharedByTheAchievementsConditions) {
    auto first = Counter<NoneVolatineCountableFilter>(CompareMode::EQUALS, 2);
    auto second = Counter<NoneVolatineCountableFilter>(CompareMode::EQUALS, 2);
    auto context = Context(Game());
    // The first condition raises the shared counter to 1. The second then raises it to 2 and
    // reaches its target on the first event it sees itself.
    EXPECT_FALSE(first->CheckAchievementEvent(&context));
    EXPECT_TRUE(second->CheckAchievementEvent(&context)) << "one counter under the achievement's id";
    EXPECT_EQ(PlayerDataSections::Instance().GetIdFlagData().GetCounter("counter"), 2);
}

TEST_F(AchievementFiltersTest, MatchValueConditionsBreakAndDescribeThemselves) {
    struct Case {
        CompareMode mode;
        int target;
        int misses;
        bool accepts;
        // Broken means that further play cannot make the condition hold. Misses only grow, so
        // passing an upper limit is final, while too few for MORE_THAN can still be made up.
        bool broken;
    };
    // Limits are strict: 3 misses fail LESS_THAN 3. LESS_THAN 0 cannot be met at all, so it is
    // broken even with no misses.
    const Case cases[] = {
        {CompareMode::LESS_THAN, 3, 2, true, false},  {CompareMode::LESS_THAN, 3, 3, false, true},
        {CompareMode::EQUALS, 3, 3, true, false},     {CompareMode::EQUALS, 3, 4, false, true},
        {CompareMode::MORE_THAN, 3, 0, false, false}, {CompareMode::MORE_THAN, 3, 99, true, false},
        {CompareMode::EQUALS, 0, 0, true, false},     {CompareMode::EQUALS, 0, 1, false, true},
        {CompareMode::LESS_THAN, 0, 0, false, true},
    };
    for (const Case& c : cases) {
        MissFilter f;
        f.compareModes = c.mode;
        f.totalMiss = c.target;
        auto context = Context(Game("lantern-walk", c.misses));
        EXPECT_EQ(f.CheckAchievementEvent(&context), c.accepts)
            << int(c.mode) << " " << c.target << " " << c.misses;
        EXPECT_EQ(f.IsBroken(*context.Record), c.broken) << int(c.mode) << " " << c.target << " " << c.misses;
    }

    MissFilter miss;
    // The mode is left at its default, which the texts below show to be less than.
    miss.totalMiss = 3;
    auto one = Context(Game("lantern-walk", 1));
    // Green marks a value that meets the condition and red one that does not, as with 4 misses in
    // the next line.
    EXPECT_EQ(miss.GetRequirementText(one), "<color=#00FF00>Miss < 3: 1</color>");
    EXPECT_EQ(miss.GetProgressText(*Game("x", 4)), "<color=#FF0000>Miss < 3: 4</color>");
    EXPECT_EQ(miss.Description(), "Miss <color=#FF0000><</color> 3");
    // A target of zero gets a wording of its own instead of a comparison.
    miss.totalMiss = 0;
    EXPECT_EQ(miss.Description(), "No miss");

    AccuracyFilter accuracy;
    accuracy.accuracy = 90;
    accuracy.compareModes = CompareMode::MORE_THAN;
    auto record = Game();
    record->Accuracy = 95.5f;
    EXPECT_EQ(accuracy.GetProgressText(*record), "<color=#00FF00>Accuracy > 90%: 95.5%</color>");
    EXPECT_FALSE(accuracy.IsBroken(*Game())) << "accuracy can still rise";

    // Other events than a finished game are refused.
    PlayRecordEvent live(Game());
    EXPECT_FALSE(MissFilter::UnlimitMissFilter()->CheckAchievementEvent(&live));
    EXPECT_TRUE(MissFilter::UnlimitMissFilter()->CheckAchievementEvent(&one));
}

// With nothing inside, "all of them" holds and "one of them" does not. An empty OrFilter therefore
// also counts as broken.
TEST_F(AchievementFiltersTest, CombinedAndOrConditions) {
    auto context = Context(Game("lantern-walk", 5));
    CombinedFilter emptyAll;
    OrFilter emptyAny;
    EXPECT_TRUE(emptyAll.CheckAchievementEvent(&context));
    EXPECT_FALSE(emptyAny.CheckAchievementEvent(&context));
    EXPECT_TRUE(emptyAny.IsBroken(*context.Record));

    auto fewMisses = std::make_shared<CombinedFilter>();
    auto lessThanThree = std::make_shared<MissFilter>();
    lessThanThree->totalMiss = 3;
    fewMisses->filters = {lessThanThree};
    // Left empty, so it accepts whatever comes. The other alternative is already broken by the 5
    // misses of this game.
    auto anything = std::make_shared<CombinedFilter>();
    OrFilter either;
    either.orCollection = {fewMisses, anything};
    EXPECT_TRUE(either.CheckAchievementEvent(&context));
    EXPECT_FALSE(either.IsBroken(*context.Record)) << "one alternative still holds";
    either.orCollection = {fewMisses};
    EXPECT_TRUE(either.IsBroken(*context.Record));

    MultipleFilter any;
    any.conditionMode = ConditionMode::OR;
    EXPECT_FALSE(any.CheckAchievementEvent(&context)) << "no targets";
    // With 5 misses the first two targets refuse and only the empty combined one accepts. That is
    // enough for OR but not for AND.
    any.targets = {lessThanThree, NoMiss(), std::make_shared<CombinedFilter>()};
    EXPECT_TRUE(any.CheckAchievementEvent(&context));
    any.conditionMode = ConditionMode::AND;
    EXPECT_FALSE(any.CheckAchievementEvent(&context));
}

TEST_F(AchievementFiltersTest, TopPercentRefusesDuelsAndCountsOneAsTheBest) {
    MaxTopPercentFilter best;
    TopPercentFilter top10;
    top10.rating = 10;
    auto record = Game();
    // A lower percentage is better. The best filter takes only 1, and a rating of 10 takes values
    // below 10, so 10 itself is refused.
    for (auto [percent, bestAccepts, top10Accepts] : std::initializer_list<std::tuple<int, bool, bool>>{
             {1, true, true}, {2, false, true}, {10, false, false}}) {
        record->TopPercent = percent;
        auto context = Context(record);
        EXPECT_EQ(best.CheckAchievementEvent(&context), bestAccepts) << percent;
        EXPECT_EQ(top10.CheckAchievementEvent(&context), top10Accepts) << percent;
    }
    // A value of 1 satisfied both filters above, so the refusals below come from the game mode
    // alone.
    record->TopPercent = 1;
    record->SetMatchGameMode(GameMode::TwoRallek);
    auto duel = Context(record);
    EXPECT_FALSE(best.CheckAchievementEvent(&duel));
    EXPECT_FALSE(top10.CheckAchievementEvent(&duel));
}

TEST_F(AchievementFiltersTest, PlayConditions) {
    PlayAtDayOfWeekFilter evening;
    evening.dayOfWeek = 2; // 2024-03-05 is a Tuesday
    evening.fromHour = 20;
    evening.toHour = 22;
    auto record = Game();
    record->PlayedDate = LocalTime(2024, 3, 5, 22, 59);
    // The context refers to the same record, so the changes made to the record further down are
    // seen without building a new context.
    auto context = Context(record);
    // The last hour counts in full: with toHour at 22, 22:59 is still inside and 23:00 is not.
    EXPECT_TRUE(evening.CheckAchievementEvent(&context));
    record->PlayedDate = LocalTime(2024, 3, 5, 23, 0);
    EXPECT_FALSE(evening.CheckAchievementEvent(&context));
    record->PlayedDate = LocalTime(2024, 3, 6, 21, 0);
    EXPECT_FALSE(evening.CheckAchievementEvent(&context)) << "another weekday";

    GameModeFilter notFreePlay;
    // Turns the condition round, so it refuses its own mode and accepts the others. A record from
    // Game is in free play until its mode is changed.
    notFreePlay.playedInMode = false;
    EXPECT_FALSE(notFreePlay.CheckAchievementEvent(&context));
    record->SetMatchGameMode(GameMode::StoryMode);
    EXPECT_TRUE(notFreePlay.CheckAchievementEvent(&context));
    EXPECT_EQ(notFreePlay.ReplaceKeywords("Play in ~mode~ mode"),
              "Play in <color=#00FF00>Free Play</color> mode");

    LimitLaneFilter twoLanes;
    twoLanes.limitLane = 2;
    // Three presses on two different lanes. The repeated lane 0 adds nothing, or the limit of two
    // would be exceeded.
    record->AddPressedLane(0);
    record->AddPressedLane(3);
    record->AddPressedLane(0);
    EXPECT_TRUE(twoLanes.CheckAchievementEvent(&context));

    ActionEventFilter action;
    action.eventId = "wave";
    ActionEventInfo wave(std::make_shared<ActionEvent>(ActionEvent{"wave"}));
    // Differs only in the capital letter, since event ids are compared exactly. A finished game is
    // refused as well, because it is not an action event.
    ActionEventInfo other(std::make_shared<ActionEvent>(ActionEvent{"Wave"}));
    EXPECT_TRUE(action.CheckAchievementEvent(&wave));
    EXPECT_FALSE(action.CheckAchievementEvent(&other));
    EXPECT_FALSE(action.CheckAchievementEvent(&context));
}

TEST_F(AchievementFiltersTest, SongAndWeekConditionsLookUpTheSongList) {
    // The conditions below look songs and weeks up in this list, so the test stops here if it is
    // not loaded.
    ASSERT_NE(Level(), nullptr);
    SongFilter byId;
    byId.targetSpecificSong = true;
    byId.songId = "lantern-walk";
    auto lantern = Context(Game("lantern-walk"));
    auto kites = Context(Game("paper-kites"));
    EXPECT_TRUE(byId.CheckAchievementEvent(&lantern));
    EXPECT_FALSE(byId.CheckAchievementEvent(&kites));
    // The names come from the song list through songId, with no event involved.
    EXPECT_EQ(byId.ReplaceKeywords("~songName~ by ~singer~, week ~week~"),
              "Lantern Walk by Lamplight, week 1");
    // An id that is not in the list leaves the condition without a target, and then it refuses any
    // song.
    byId.songId = "missing";
    EXPECT_FALSE(byId.CheckAchievementEvent(&lantern)) << "no target song";

    SongFilter pastTheEnd;
    pastTheEnd.songIndex = 99;
    ASSERT_TRUE(pastTheEnd.TargetSong());
    EXPECT_EQ(pastTheEnd.TargetSong()->id, Level()->listSong.back().id) << "falls back to the last song";

    WeekFilter week;
    // Chooses which field names the week. The id is looked up for its number and shown as it is,
    // while a plain number is shown as an ordinal.
    week.useWeekId = true;
    week.weekId = "week1";
    EXPECT_EQ(week.Week(), 1);
    EXPECT_EQ(week.Description(), "Play at week1 week");
    week.useWeekId = false;
    week.week = 2;
    EXPECT_EQ(week.Description(), "Play at 2nd week");
}

TEST_F(AchievementFiltersTest, StoryWeekNeedsEverySongCleanThenTheClear) {
    ASSERT_NE(Level(), nullptr);
    // The steps below rely on two songs: one clean song must leave the week unfinished and the
    // second must complete it.
    ASSERT_EQ(Level()->GetWeekSong(1).size(), 2u) << "fixture: week 1 has two songs";
    StoryModeWeekFilter filter;
    filter.weekFilter->week = 1;
    filter.missFilter->totalMiss = 3;
    filter.missFilter->compareModes = CompareMode::LESS_THAN;
    // Plays one story song of week 1 with a fresh record. What carries over from call to call is
    // the list of clean songs in the store.
    auto play = [&](const std::string& song, int misses, bool cleared, bool tryWeek = false) {
        auto record = Game(song, misses);
        record->SetMatchGameMode(GameMode::StoryMode);
        record->Week = 1;
        record->IsWeekCleared = cleared;
        record->IsTryWeek = tryWeek;
        auto context = Context(record);
        return filter.CheckAchievementEvent(&context);
    };
    AchievementStore& store = PlayerDataSections::Instance().GetIdFlagData();
    // Clean, so the song goes on the list, but the week is not cleared yet.
    EXPECT_FALSE(play("paper-kites", 0, false));
    EXPECT_FALSE(play("lantern-walk", 5, true)) << "too many misses";
    EXPECT_EQ(store.GetNoMissSongs(1), (std::vector<std::string>{"paper-kites"}));
    EXPECT_FALSE(play("lantern-walk", 0, true, true)) << "a try week never counts";
    EXPECT_EQ(store.GetNoMissSongs(1).size(), 1u);
    // One miss is below the limit of 3, so this song joins paper-kites on the list. Both songs are
    // now clean and the week is cleared, which completes the condition.
    EXPECT_TRUE(play("lantern-walk", 1, true));
    EXPECT_FALSE(play("paper-kites", 4, true)) << "a missed replay takes the song off the list";
    // Only the replayed song was removed: its 4 misses reach the limit, while lantern-walk keeps
    // its place.
    EXPECT_EQ(store.GetNoMissSongs(1), (std::vector<std::string>{"lantern-walk"}));
}
