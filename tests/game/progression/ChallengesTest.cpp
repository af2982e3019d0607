/*
 * Checks the challenge map from JSON text to layout and locks, and the judging of a challenge
 * during and after a song. LayOutChallengeMap flattens the parsed map into a list of entries and
 * brings the challenges' playable state up to date. ChallengeEventHandler judges the goal chosen
 * with SetPlayingChallenge when activities arrive on the bus. That choice is shared state: the
 * tests make it before pushing anything, and TearDown clears it.
 */
#include "ProgressionFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Analytics.h"
#include "engine/services/MemoryAnalyticsSink.h"
#include "game/core/activity/ChallengeBrokenActivity.h"
#include "game/core/activity/ChallengeProgressActivity.h"
#include "game/core/activity/GameActivityCenter.h"
#include "game/core/activity/SongFinishedActivity.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/stores/ChallengeStore.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/gameplay/DataTransaction.h"
#include "game/progression/achievements/ChallengeAchievement.h"
#include "game/progression/achievements/MatchValueFilters.h"
#include "game/progression/challenges/ChallengeEventHandler.h"
#include "game/progression/challenges/ChallengeMapLayout.h"
#include "game/progression/challenges/ChallengeRoadMap.h"
#include "game/scenes/GameScenes.h"

#include <string>
#include <vector>

using namespace game;

namespace {
class ChallengesTest : public testsupport::ProgressionTest {
protected:
    void TearDown() override {
        // Done before the base class tears down, so that no later test starts with a challenge
        // from this test's map still chosen.
        BaseChallenge::SetPlayingChallenge(nullptr, nullptr);
        ProgressionTest::TearDown();
    }

    // start -> A -> (B, C), D after B; every challenge has one goal "g".
    static constexpr const char* kFork = R"({"start": "start", "challenges": [
        {"id": "start", "next": ["A"], "challengeAchievements": [{"id": "g"}]},
        {"id": "A", "next": ["B", "C"], "challengeAchievements": [{"id": "g"}]},
        {"id": "B", "next": ["D"], "challengeAchievements": [{"id": "g"}]},
        {"id": "C", "challengeAchievements": [{"id": "g"}]},
        {"id": "D", "next": ["A"], "challengeAchievements": [{"id": "g"}]}]})";

    // Turns each entry into "id:position@parent", so a whole layout can be compared as plain
    // strings. An entry without a challenge is a fork and has no position in the text, as in
    // "fork@A".
    static std::vector<std::string> Describe(const std::vector<ChallengeMapEntry>& entries) {
        std::vector<std::string> out;
        for (const ChallengeMapEntry& e : entries) {
            // The parent is an index into the same list and is negative for the root, so the sign
            // is tested before the index is used.
            const std::string parent = e.parent < 0 ? "root"
                                       : entries[static_cast<std::size_t>(e.parent)].challenge
                                           ? entries[static_cast<std::size_t>(e.parent)].challenge->id
                                           : "fork";
            out.push_back((e.challenge ? e.challenge->id + ":" + e.position.Text() : std::string("fork")) +
                          "@" + parent);
        }
        return out;
    }
    // Marks just the first goal, which is enough because each challenge in kFork has one. The id
    // must exist in the map, as the found pointer is used unchecked. Locks are looked at again
    // after a new layout.
    static void Complete(const ChallengeRoadMap& map, const char* id) {
        auto c = map.Find(id);
        c->challengeAchievements.front()->MarkChallengeCompleted(c->id);
    }
};
} // namespace

TEST_F(ChallengesTest, TheForkLayoutNestsEachNodeInsideTheOneBefore) {
    auto map = ChallengeRoadMap::FromJsonText(kFork);
    ASSERT_EQ(map->challenges.size(), 5u);
    // The walk goes deep first: A has two followers, so a fork entry comes between, then B with
    // everything behind it, and C last. That is why D stands before C.
    const auto entries = LayOutChallengeMap(map->start, map->challenges);
    EXPECT_EQ(Describe(entries), (std::vector<std::string>{"start:alone@root", "A:alone@start", "fork@A",
                                                           "B:left@fork", "D:alone@B", "C:right@fork"}))
        << "D's link back to A is drawn once, not walked forever";

    // The start is open with nothing completed, while A waits for it.
    EXPECT_FALSE(map->Find("start")->Locked());
    EXPECT_TRUE(map->Find("A")->Locked());
    Complete(*map, "start");
    Complete(*map, "A");
    // Goals changed since the last walk, so the map is laid out again to carry the new state on to
    // the followers. The returned entries are not needed.
    LayOutChallengeMap(map->start, map->challenges);
    EXPECT_FALSE(map->Find("B")->Locked());
    EXPECT_FALSE(map->Find("C")->Locked());
    EXPECT_TRUE(map->Find("D")->Locked()) << "until B is got over";

    // A challenge opens when any one before it is got over, in whatever order they are met.
    Complete(*map, "D");
    LayOutChallengeMap(map->start, map->challenges);
    EXPECT_FALSE(map->Find("D")->Locked()) << "got over itself";
    EXPECT_TRUE(map->Find("A")->CanPlay);

    PlayerDataSections::Instance().GetChallengeData().UnlockAllChallenges();
    // No new layout runs after the unlocking, so Locked has to take the stored unlock into account
    // by itself.
    for (const auto& c : map->challenges) EXPECT_FALSE(c->Locked()) << c->id;
}

TEST_F(ChallengesTest, GoalFlagsMoveBetweenPlayAndAd) {
    ChallengeAchievement goal;
    goal.id = "g";
    EXPECT_EQ(goal.GameModes(), (std::vector<GameMode>{GameMode::FreePlay}));
    // A passed goal counts as completed too, so both questions answer yes. Marking it completed
    // afterwards takes the passed mark away again.
    goal.MarkChallengePassed("c");
    EXPECT_TRUE(goal.IsChallengeCompleted("c"));
    EXPECT_TRUE(goal.IsChallengePassed("c"));
    goal.MarkChallengeCompleted("c");
    EXPECT_TRUE(goal.IsChallengeCompleted("c"));
    EXPECT_FALSE(goal.IsChallengePassed("c"));
    // The flags belong to the challenge id handed in, so one goal can be completed in "c" and
    // still open in "other".
    EXPECT_FALSE(goal.IsChallengeCompleted("other"));
}

TEST_F(ChallengesTest, TheThirdMissBreaksThePlayOnceAndAWinCompletes) {
    auto map = ChallengeRoadMap::FromJsonText(R"({"challenges": [{"id": "c1", "challengeAchievements": [
        {"id": "few-misses", "filters": [{"type": "MissFilter", "totalMiss": 3, "compareModes": 1}]}]}]})");
    ASSERT_EQ(map->challenges.size(), 1u);
    // The data names no start, so the first challenge takes that place.
    auto challenge = map->start;
    BaseChallenge::SetPlayingChallenge(challenge, challenge->challengeAchievements.front());

    auto* root = engine::GameObject::Create("Handlers");
    root->AddComponent<ChallengeEventHandler>();
    // Listens on the bus beside the real handler and counts the broken records. It registers in
    // Start, so a frame must run before the first push.
    struct BrokenSpy : engine::Component, IGameActivityHandler {
        ENGINE_COMPONENT(BrokenSpy)
        ACCEPTED_ACTIVITIES(BrokenSpy, ChallengeBrokenActivity)
        int broken = 0;
        void Start() override { GameActivityCenter::Instance()->Register(this); }
        void Handle(const std::shared_ptr<IGameActivity>&) override { ++broken; }
    };
    auto* spy = root->AddComponent<BrokenSpy>();
    Frames(1);

    // One record is kept and changed for all five pushes, the way a running game updates its own.
    // The same play is judged again and again, and it may break just once.
    auto live = Game("lantern-walk", 0);
    auto* bus = GameActivityCenter::Instance();
    std::vector<int> brokenAfterEachMiss;
    // The limit is 3 and the comparison strict, so 1 and 2 misses pass and the third does not.
    // Misses 4 and 5 would also fail, which gives a repeated break the chance to show up.
    for (int miss = 1; miss <= 5; ++miss) {
        live->MissCount = miss;
        bus->PushActivity(std::make_shared<ChallengeProgressActivity>(live));
        Frames(1);
        brokenAfterEachMiss.push_back(spy->broken);
    }
    // The third miss is judged in its frame; the broken record arrives the frame after.
    EXPECT_EQ(brokenAfterEachMiss, (std::vector<int>{0, 0, 0, 1, 1}));
    // Broken records arrive a frame late, so extra frames run before the final count is taken.
    Frames(2);
    EXPECT_EQ(spy->broken, 1) << "one break per play";

    const auto& goal = challenge->challengeAchievements.front();
    // Three misses are not below 3, so this win leaves the goal open. The next one has 2 misses
    // and completes it, even though the goal was broken earlier.
    bus->PushActivity(std::make_shared<SongFinishedActivity>(Game("lantern-walk", 3)));
    Frames(1);
    EXPECT_FALSE(goal->IsChallengeCompleted("c1"));
    bus->PushActivity(std::make_shared<SongFinishedActivity>(Game("lantern-walk", 2)));
    Frames(1);
    EXPECT_TRUE(goal->IsChallengeCompleted("c1"));
}

// A node marked as empty in the map's data: a finished song that meets its goal completes nothing
// and reports no collection.
TEST_F(ChallengesTest, PlayingAnEmptyChallengeNeverCompletesIt) {
    auto sink = std::make_shared<engine::services::MemoryAnalyticsSink>();
    engine::services::Analytics::AddSink(sink);
    auto map = ChallengeRoadMap::FromJsonText(R"({"challenges": [{"id": "e", "type": "EmptyChallenge",
        "challengeAchievements": [{"id": "any", "filters": [{"type": "MissFilter", "totalMiss": 3, "compareModes": 1}]}]}]})");
    ASSERT_TRUE(map->start);
    // The goal itself is the same as in the test above and the song is played without a miss, so
    // the challenge's type is the one thing that keeps it from being completed.
    EXPECT_FALSE(map->start->CompletesByPlay());
    BaseChallenge::SetPlayingChallenge(map->start, map->start->challengeAchievements.front());
    engine::GameObject::Create("Handlers")->AddComponent<ChallengeEventHandler>();
    Frames(1);
    GameActivityCenter::Instance()->PushActivity(
        std::make_shared<SongFinishedActivity>(Game("lantern-walk", 0)));
    Frames(1);
    int collected = 0;
    // Each event adds 1 if its name contains the text and 0 otherwise, so a longer event name is
    // counted too.
    for (const auto& event : sink->Events())
        collected += event.name.find("OnChallengeCollected") != std::string::npos;
    // Sinks are registered globally, so this one is removed before later tests send events.
    engine::services::Analytics::ClearSinks();
    EXPECT_FALSE(map->start->challengeAchievements.front()->IsChallengeCompleted("e"));
    EXPECT_EQ(collected, 0);
}

// The won game's record reaches the game scene's handler at the game's end and the result
// screen's handler again: the goal is judged, and reported, once.
TEST_F(ChallengesTest, AWonChallengeIsJudgedOnceAcrossTheGameAndItsResult) {
    auto sink = std::make_shared<engine::services::MemoryAnalyticsSink>();
    engine::services::Analytics::AddSink(sink);
    auto map = ChallengeRoadMap::FromJsonText(R"({"challenges": [{"id": "c1", "challengeAchievements": [
        {"id": "few-misses", "filters": [{"type": "MissFilter", "totalMiss": 3, "compareModes": 1}]}]}]})");
    BaseChallenge::SetPlayingChallenge(map->start, map->start->challengeAchievements.front());
    // The result scene is loaded by name below, so the scenes have to be registered first.
    RegisterGameScenes();
    engine::GameObject::Create("ChallengeListeners")->AddComponent<ChallengeEventHandler>();
    Frames(1);
    auto record = Game("lantern-walk", 0);
    // Hands the result scene the very record that is also pushed on the bus. Sharing it is what
    // lets the second announcement be recognised as the same game.
    auto* hand = DataTransaction::Instance();
    hand->matchRecorder = record;
    hand->gameResult = GameResultType::WIN;
    GameActivityCenter::Instance()->PushActivity(std::make_shared<SongFinishedActivity>(record));
    Frames(1);
    engine::SceneManager::LoadScene(SceneNames::SCENE_CHALLENGE_GAME_RESULT);
    // Several frames give the result scene time to start and announce the game again, otherwise
    // the count of 1 would prove little.
    Frames(5);
    int collected = 0;
    for (const auto& event : sink->Events())
        collected += event.name.find("OnChallengeCollected") != std::string::npos;
    engine::services::Analytics::ClearSinks();
    // The shared instance would otherwise keep this record for the next test.
    hand->matchRecorder.reset();
    EXPECT_TRUE(map->start->challengeAchievements.front()->IsChallengeCompleted("c1"));
    EXPECT_EQ(collected, 1);
}

TEST_F(ChallengesTest, BadMapDataIsLeftOut) {
    auto map = ChallengeRoadMap::FromJsonText(R"({"start": "nope", "challenges": [
        {"next": ["x"]}, {"id": "a", "next": ["ghost", "a"]}, {"id": "a"}, 7]})");
    // One of the four entries survives: the first has no id, the third repeats "a" and the last is
    // not an object. The unknown start "nope" falls back to the first challenge left.
    ASSERT_EQ(map->challenges.size(), 1u);
    EXPECT_EQ(map->start, map->challenges.front());
    // The links to "ghost" and to itself both vanish. Had they counted as two followers, a fork
    // entry would appear here.
    EXPECT_EQ(Describe(LayOutChallengeMap(map->start, map->challenges)),
              (std::vector<std::string>{"a:alone@root"}));
    // Unreadable text gives a map without challenges, and not a null pointer or an exception.
    EXPECT_EQ(ChallengeRoadMap::FromJsonText("not json")->challenges.size(), 0u);
}
