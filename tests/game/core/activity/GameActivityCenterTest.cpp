/*
 * Drives the activity bus on a running engine: a test registers listeners, pushes records, steps
 * frames and compares the calls noted in gCalls with what is still pending. A pushed record waits
 * for a frame, then goes to the listeners accepting its exact type, in order of registration. A
 * record nobody accepts stays queued, unless it is always handled and some listener is registered.
 * The Listener template plays the game's handlers, and its callback lets a test push, register,
 * throw or destroy in mid-dispatch. The last test checks the info objects that records make,
 * without using the bus.
 */
#include "game/core/activity/GameActivityCenter.h"

#include "engine/routine/RoutineScheduler.h"
#include "game/core/activity/AchievementCheckContext.h"
#include "game/core/activity/ActionEventActivity.h"
#include "game/core/activity/ActionEventInfo.h"
#include "game/core/activity/ChallengeBrokenActivity.h"
#include "game/core/activity/ChallengeMatchInfo.h"
#include "game/core/activity/ChallengeProgressActivity.h"
#include "game/core/activity/MatchResultActivity.h"
#include "game/core/activity/PlayRecordEvent.h"
#include "game/core/activity/SongFinishedActivity.h"
#include "game/progression/BaseChallenge.h"
#include "support/EngineFixture.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
using namespace game;

// Who handled what, in order: "<listener>:<record type>".
std::vector<std::string> gCalls;

// A listener accepting the listed record types; `onHandle` runs inside Handle.
template <class... Accepted>
class Listener : public IGameActivityHandler {
public:
    // The class named here matters: UndeclaredHandler inherits this list but declares none itself,
    // and the bus gives it no records.
    ACCEPTED_ACTIVITIES(Listener, Accepted...)
    explicit Listener(std::string name) : name_(std::move(name)) {}
    // Notes the call before running the callback, so a callback that throws still leaves its
    // entry. The typeid of the dereferenced pointer gives the record's real class, not the
    // interface.
    void Handle(const std::shared_ptr<IGameActivity>& activity) override {
        gCalls.push_back(name_ + ":" + SimpleTypeNameOf(typeid(*activity)));
        if (onHandle) onHandle(*activity);
    }
    // Empty by default, in which case the listener only notes the call.
    std::function<void(IGameActivity&)> onHandle;

private:
    std::string name_;
};

// The listener classes of the game, by what they accept.
using AchievementEventHandler = Listener<SongFinishedActivity, MatchResultActivity, ActionEventActivity>;
using ChallengeEventHandler = Listener<ChallengeProgressActivity, SongFinishedActivity>;
using ChallengeGameLiveUpdate = Listener<ChallengeProgressActivity>;

// Derives from a listener without declaring anything of its own.
class UndeclaredHandler : public ChallengeEventHandler {
public:
    using ChallengeEventHandler::ChallengeEventHandler;
};

// Lists the records' base type, which matches no record.
using BaseTypeHandler = Listener<GameActivity>;

// Two objects of this class are different listeners with the same Id, which shows that the bus
// compares Ids and not addresses.
class FixedIdListener : public ChallengeGameLiveUpdate {
public:
    using ChallengeGameLiveUpdate::ChallengeGameLiveUpdate;
    const std::string& Id() const override { return id_; }

private:
    std::string id_ = "same";
};

std::shared_ptr<const MatchRecorder> Record() {
    return std::make_shared<MatchRecorder>();
}

class GameActivityCenterTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // gCalls is global, so entries of an earlier test in the same process would spoil the
        // comparisons.
        gCalls.clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::RoutineScheduler::SetPhase(0, 0); // leaves no stale stamp for the next engine
    }
    // Looks the bus up at each call, so no test keeps a pointer to it across the engine's
    // teardown.
    static GameActivityCenter& Bus() { return *GameActivityCenter::Instance(); }
    using Calls = std::vector<std::string>;
};

TEST_F(GameActivityCenterTest, WithoutListenersRecordsWait) {
    Bus().PushActivity(std::make_shared<SongFinishedActivity>(Record()));
    Bus().PushActivity(std::make_shared<MatchResultActivity>(Record()));
    Frames(10);
    EXPECT_EQ(Bus().pendingActivities().size(), 2u) << "an always-handled record also waits for a listener";
}

TEST_F(GameActivityCenterTest, AcceptedRecordReachesEveryAcceptingListenerInOrderOnce) {
    AchievementEventHandler achievements("achievements");
    ChallengeEventHandler challenges("challenges");
    Bus().Register(&achievements);
    Bus().Register(&challenges);
    Bus().Register(&achievements); // a repeated registration is ignored
    auto record = std::make_shared<SongFinishedActivity>(Record());
    Bus().PushActivity(record);
    Bus().PushActivity(record); // queued once
    EXPECT_TRUE(gCalls.empty()) << "dispatch waits for the frame";
    Frames(1);
    EXPECT_EQ(gCalls, (Calls{"achievements:SongFinishedActivity", "challenges:SongFinishedActivity"}));
    EXPECT_TRUE(Bus().pendingActivities().empty());
    // Further frames would reveal a record that stayed in the queue after its delivery.
    Frames(3);
    EXPECT_EQ(gCalls.size(), 2u);
}

TEST_F(GameActivityCenterTest, AlwaysHandledRecordIsDroppedWithoutAnAcceptingListener) {
    ChallengeEventHandler challenges("challenges");
    Bus().Register(&challenges);
    // The listener accepts neither of these two records. The match result is always handled and
    // goes; the action event stays for a listener that may come later.
    Bus().PushActivity(std::make_shared<MatchResultActivity>(Record()));
    Bus().PushActivity(std::make_shared<ActionEventActivity>(std::make_shared<ActionEvent>()));
    Frames(1);
    EXPECT_TRUE(gCalls.empty());
    ASSERT_EQ(Bus().pendingActivities().size(), 1u) << "only the always-handled record is dropped";
    EXPECT_EQ(SimpleTypeNameOf(typeid(*Bus().pendingActivities()[0])), "ActionEventActivity");
}

TEST_F(GameActivityCenterTest, WaitingRecordIsHandledOnceAnAcceptingListenerRegisters) {
    AchievementEventHandler achievements("achievements");
    Bus().Register(&achievements);
    Bus().PushActivity(std::make_shared<ChallengeProgressActivity>(Record()));
    Frames(3);
    EXPECT_TRUE(gCalls.empty());
    // Registered after the record has already waited three frames; the next frame delivers it
    // without another push.
    ChallengeGameLiveUpdate live("live");
    Bus().Register(&live);
    Frames(1);
    EXPECT_EQ(gCalls, (Calls{"live:ChallengeProgressActivity"}));
    EXPECT_TRUE(Bus().pendingActivities().empty());
}

TEST_F(GameActivityCenterTest, OnlyTheListenersOwnClassAndExactRecordTypeCount) {
    // Both listeners seem to fit a finished song, one through its base class and one through the
    // record's base type. Neither counts, so the record stays pending.
    UndeclaredHandler undeclared("undeclared");
    BaseTypeHandler base("base");
    Bus().Register(&undeclared);
    Bus().Register(&base);
    Bus().PushActivity(std::make_shared<SongFinishedActivity>(Record()));
    Frames(2);
    EXPECT_TRUE(gCalls.empty());
    EXPECT_EQ(Bus().pendingActivities().size(), 1u);
}

TEST_F(GameActivityCenterTest, RecordPushedWhileHandlingIsDeliveredNextFrame) {
    ChallengeEventHandler challenges("challenges");
    ChallengeGameLiveUpdate live("live");
    auto challenge = std::make_shared<BaseChallenge>();
    challenge->id = "c1";
    // Pushes a new record from inside Handle, while the bus is still dispatching. The cast limits
    // this to progress records, so other records this listener accepts push nothing.
    challenges.onHandle = [&](IGameActivity& activity) {
        if (auto* progress = dynamic_cast<ChallengeProgressActivity*>(&activity))
            Bus().PushActivity(std::make_shared<ChallengeBrokenActivity>(challenge, progress->Record));
    };
    using BrokenListener = Listener<ChallengeBrokenActivity>;
    BrokenListener controller("controller");
    Bus().Register(&challenges);
    Bus().Register(&controller);
    Bus().PushActivity(std::make_shared<ChallengeProgressActivity>(Record()));
    // This frame delivers the progress record alone. The controller is registered and accepts the
    // broken record, but that one was added during the dispatch and is still pending afterwards.
    Frames(1);
    EXPECT_EQ(gCalls, (Calls{"challenges:ChallengeProgressActivity"}));
    EXPECT_EQ(Bus().pendingActivities().size(), 1u);
    Frames(1);
    EXPECT_EQ(gCalls.back(), "controller:ChallengeBrokenActivity");
    EXPECT_TRUE(Bus().pendingActivities().empty());
}

TEST_F(GameActivityCenterTest, ListenerChangesDuringDispatchApplyFromTheNextRecord) {
    ChallengeEventHandler first("first");
    ChallengeEventHandler second("second");
    ChallengeEventHandler late("late");
    // The first listener handles both records; the flag makes it change the registrations during
    // the first one only.
    bool changed = false;
    first.onHandle = [&](IGameActivity&) {
        if (changed) return;
        changed = true;
        Bus().Unregister(&second);
        Bus().Register(&late);
    };
    Bus().Register(&first);
    Bus().Register(&second);
    Bus().PushActivity(std::make_shared<SongFinishedActivity>(Record()));
    Bus().PushActivity(std::make_shared<ChallengeProgressActivity>(Record()));
    Frames(1);
    // The second listener still gets the song record although it was unregistered while that
    // record was being handled, and the late one does not get it. For the progress record the set
    // is first and late.
    EXPECT_EQ(gCalls, (Calls{"first:SongFinishedActivity", "second:SongFinishedActivity",
                             "first:ChallengeProgressActivity", "late:ChallengeProgressActivity"}));
}

TEST_F(GameActivityCenterTest, ListenersWithEqualIdsCountAsOne) {
    FixedIdListener a("a");
    FixedIdListener b("b");
    Bus().Register(&a);
    Bus().Register(&b);
    EXPECT_EQ(Bus().listeners().size(), 1u);
    // Only a was kept, as b counted as a repeat. Unregistering b still empties the list because
    // the match is by Id.
    Bus().Unregister(&b); // removes every listener with that Id
    EXPECT_TRUE(Bus().listeners().empty());
    ChallengeGameLiveUpdate stranger("stranger");
    // Removing a listener that was never registered leaves the empty list as it is.
    Bus().Unregister(&stranger);
    EXPECT_TRUE(Bus().listeners().empty());
}

TEST_F(GameActivityCenterTest, FailingListenerIsContainedAndRecordsAreNotDeliveredTwice) {
    ChallengeEventHandler failing("failing");
    ChallengeEventHandler next("next");
    // The exception must not leave the dispatch: it would keep the next listener from its call and
    // could leave handled records in the queue.
    failing.onHandle = [](IGameActivity&) { throw std::runtime_error("broken listener"); };
    Bus().Register(&failing);
    Bus().Register(&next);
    Bus().PushActivity(std::make_shared<SongFinishedActivity>(Record()));
    Bus().PushActivity(std::make_shared<ChallengeProgressActivity>(Record()));
    // Two records for two listeners make four calls, although the first listener throws both
    // times. The count must still be four after two more frames.
    Frames(1);
    EXPECT_EQ(gCalls, (Calls{"failing:SongFinishedActivity", "next:SongFinishedActivity",
                             "failing:ChallengeProgressActivity", "next:ChallengeProgressActivity"}));
    EXPECT_TRUE(Bus().pendingActivities().empty());
    Frames(2);
    EXPECT_EQ(gCalls.size(), 4u);
}

TEST_F(GameActivityCenterTest, DestroyedListenerLeavesTheBusEvenMidDispatch) {
    auto victim = std::make_unique<ChallengeEventHandler>("victim");
    ChallengeEventHandler killer("killer");
    // Destroys a listener that is due next for the same record. Nothing calls Unregister, so its
    // destruction alone has to take it off the bus; otherwise the bus would go on to call a dead
    // object.
    killer.onHandle = [&](IGameActivity&) { victim.reset(); };
    Bus().Register(&killer);
    Bus().Register(victim.get());
    Bus().PushActivity(std::make_shared<SongFinishedActivity>(Record()));
    Frames(1);
    EXPECT_EQ(gCalls, (Calls{"killer:SongFinishedActivity"}));
    EXPECT_EQ(Bus().listeners().size(), 1u);
}

TEST_F(GameActivityCenterTest, RecordsMakeFreshInfoOfTheirKind) {
    auto record = Record();
    auto challenge = std::make_shared<BaseChallenge>();
    challenge->id = "c1";
    auto action = std::make_shared<ActionEvent>(ActionEvent{"tap"});

    SongFinishedActivity finished(record);
    // Two calls on one record must give separate objects, so that a change to one info does not
    // show up in another. The recorder inside is shared, not copied, as the pointer comparison
    // below proves.
    auto a = finished.CreateActivityInfo();
    auto b = finished.CreateActivityInfo();
    EXPECT_NE(a.get(), b.get());
    ASSERT_NE(dynamic_cast<AchievementCheckContext*>(a.get()), nullptr);
    EXPECT_EQ(dynamic_cast<AchievementCheckContext*>(a.get())->Record, record);
    EXPECT_FALSE(finished.IsAlwaysHandled());

    MatchResultActivity result(record);
    // The returned pointer is a temporary that lives to the end of this statement, long enough for
    // the cast and the comparison.
    EXPECT_NE(dynamic_cast<AchievementCheckContext*>(result.CreateActivityInfo().get()), nullptr);
    EXPECT_TRUE(result.IsAlwaysHandled());

    // The activity is a temporary and is gone after this line, so the info has to hold the
    // recorder by itself.
    auto progress = ChallengeProgressActivity(record).CreateActivityInfo();
    ASSERT_NE(dynamic_cast<PlayRecordEvent*>(progress.get()), nullptr);
    EXPECT_EQ(dynamic_cast<PlayRecordEvent*>(progress.get())->Record, record);

    auto broken = ChallengeBrokenActivity(challenge, record).CreateActivityInfo();
    auto* match = dynamic_cast<ChallengeMatchInfo*>(broken.get());
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->Record, record);
    EXPECT_EQ(match->Challenge, challenge);

    auto actionInfo = ActionEventActivity(action).CreateActivityInfo();
    ASSERT_NE(dynamic_cast<ActionEventInfo*>(actionInfo.get()), nullptr);
    EXPECT_EQ(dynamic_cast<ActionEventInfo*>(actionInfo.get())->Event, action);

    // The id belongs to the activity object and not to the match: two activities made from one
    // recorder have different ids.
    EXPECT_NE(SongFinishedActivity(record).ActivityId(), SongFinishedActivity(record).ActivityId());
    EXPECT_EQ(finished.ActivityId().size(), 36u);
}

} // namespace
