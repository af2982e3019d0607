/*
 * Checks when clip events fire and who hears them. The animator tests play a one-state controller,
 * step whole frames of 1/60 s and read what the log on the same object recorded. The last test
 * skips the animator and asks CollectPassedEvents directly which events lie in a stretch of clip
 * time. Event times mostly sit between two frame times, so a small rounding error in the summed
 * time cannot move an event to another frame.
 */
#include "AnimTestKit.h"
#include "engine/anim/ClipEventWindow.h"

#include <string>
#include <vector>

using namespace engine;
using namespace engine::anim;
using animtest::AnimatorTest;

namespace {
/// A one-state controller playing `clip`.
std::shared_ptr<AnimatorController> OneState(std::shared_ptr<AnimationClip> clip) {
    auto c = std::make_shared<AnimatorController>();
    // The first state added is the one a controller starts in, so the clip plays from
    // SetController on, without a call to Play.
    c->AddState("only", std::move(clip));
    return c;
}

std::vector<std::string> Window(const AnimationClip& clip, bool loop, double from, double to,
                                bool includeFrom) {
    std::vector<const AnimationEvent*> passed;
    // The pointers refer to events held by the clip, so the names are copied out while the clip is
    // alive and the expected lists can be plain strings.
    CollectPassedEvents(clip, loop, from, to, includeFrom, passed);
    std::vector<std::string> names;
    for (const AnimationEvent* e : passed) names.push_back(e->functionName);
    return names;
}
} // namespace

TEST_F(AnimatorTest, EventFiresOnceInTheFrameThatReachesItsTime) {
    auto clip = Clip("swing", 1.0f);
    // Frame 30 ends at 0.5 s and frame 31 at about 0.517 s, so 0.505 is passed in frame 31
    // whatever the rounding.
    clip->AddEvent(0.505f, "Impact", AnimationEventArg::Int(7));
    animator->SetController(OneState(clip));
    Frames(30); // 0.5 s
    EXPECT_TRUE(log->entries.empty());
    Frames(1);
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].frame, 31);
    EXPECT_EQ(log->entries[0].arg, AnimationEventArg::Int(7));
    Frames(120);
    EXPECT_EQ(log->entries.size(), 1u) << "a clip that does not loop passes its events once";
}

TEST_F(AnimatorTest, FrameSkippingSeveralEventsFiresEachInTimeOrder) {
    auto clip = Clip("combo", 1.0f);
    // The events are added out of time order on purpose. B and B2 share a time, and they must fire
    // in the order they were added.
    clip->AddEvent(0.3f, "B");
    clip->AddEvent(0.1f, "A");
    clip->AddEvent(0.3f, "B2");
    clip->AddEvent(0.9f, "C");
    clip->AddEvent(1.0f, "End");
    animator->SetController(OneState(clip));
    animator->speed = 40; // one frame covers two thirds of the clip
    Frames(1);
    EXPECT_EQ(log->Names(), (std::vector<std::string>{"A", "B", "B2"}));
    // This step runs from 0.667 s to 1.333 s, past the end of the clip. An event placed exactly at
    // the length must still fire before playback stops there.
    Frames(1);
    EXPECT_EQ(log->Names(), (std::vector<std::string>{"A", "B", "B2", "C", "End"}));
    Frames(3);
    EXPECT_EQ(log->entries.size(), 5u);
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventsOncePerPass) {
    auto clip = Clip("run", 0.25f, true);
    clip->AddEvent(0, "Start");
    clip->AddEvent(0.1f, "Step");
    clip->AddEvent(0.25f, "End");
    animator->SetController(OneState(clip));
    Frames(1);
    EXPECT_EQ(log->Names(), (std::vector<std::string>{"Start"})) << "an event at 0 fires on entry";
    Frames(59); // 1.0 s: four whole passes
    EXPECT_EQ(log->Count("Step"), 4);
    EXPECT_EQ(log->Count("End"), 4);
    EXPECT_EQ(log->Count("Start"), 5) << "entry and each of the four wraps";

    // One step over two and a half passes keeps every pass's events, in order.
    log->entries.clear();
    // The first pass starts behind Step at 0.1 s, so it gives only End. The wraps at 0.25 s and
    // 0.5 s each give End and then Start, and each is followed by a Step at 0.35 s and 0.6 s. The
    // next End, at 0.75 s, is not reached.
    animator->Play("only", 0.5f); // 0.125 s into a pass
    animator->Advance(0.5625f);   // to 0.6875 s: through the second pass into the third
    EXPECT_EQ(log->Names(), (std::vector<std::string>{"End", "Start", "Step", "End", "Start", "Step"}));
}

TEST_F(AnimatorTest, SpeedZeroFreezesTimeEventsAndPose) {
    auto clip = Clip("bob", 1.0f, true);
    clip->AddPositionKey("", 0, {0, 0, 0});
    clip->AddPositionKey("", 1, {0, 1, 0});
    clip->AddEvent(0.5f, "Half");
    animator->SetController(OneState(clip));
    Frames(15);
    // Fifteen frames bring the clip to 0.25 s, so Half still lies ahead and would show up in the
    // log if time went on during the freeze.
    const float y = hero->transform()->localPosition().y;
    const float t = animator->GetCurrentNormalizedTime();
    animator->speed = 0;
    Frames(60);
    EXPECT_FLOAT_EQ(animator->GetCurrentNormalizedTime(), t);
    EXPECT_FLOAT_EQ(hero->transform()->localPosition().y, y);
    EXPECT_TRUE(log->entries.empty());

    // Something else moves the object. The pose has to be written every frame, even when no time
    // passes, or y would stay at 5.
    hero->transform()->SetLocalPosition({0, 5, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(hero->transform()->localPosition().y, y) << "a frozen animator still holds its pose";

    animator->speed = -2; // plays as 0
    Frames(30);
    EXPECT_TRUE(log->entries.empty());

    // The jump goes over Half at 0.5 without firing it. The count of 1 at the end of the test
    // relies on that.
    animator->Play("only", 0.75f); // a gauge: jump to a time and stay there
    Frames(1);
    EXPECT_FLOAT_EQ(hero->transform()->localPosition().y, 0.75f);

    animator->speed = 1;
    animator->Play("only", 0.25f);
    // From 0.25 s, 15 frames land right on 0.5 s. The sixteenth makes sure that the event is
    // passed.
    Frames(16);
    EXPECT_EQ(log->Count("Half"), 1);
}

TEST_F(AnimatorTest, EventReachesHandlersInOrderThenReceivers) {
    auto clip = Clip("talk", 1.0f);
    clip->AddEvent(0.05f, "Say", AnimationEventArg::String("hello"));
    clip->AddEvent(0.06f, "Volume", AnimationEventArg::Float(0.5f));
    animator->SetController(OneState(clip));
    std::vector<std::string> calls;
    animator->AddEventHandler("Say",
                              [&](const AnimationEventArg& a) { calls.push_back("first " + a.stringValue); });
    animator->AddEventHandler("Say", [&](const AnimationEventArg&) {
        calls.push_back("second");
        // The handler writes into the receiver's own list, so one list shows which of the two ran
        // first.
        log->entries.push_back({"handler ran before receiver", {}, 0});
    });
    animator->AddEventHandler(
        "Volume", [&](const AnimationEventArg& a) { calls.push_back(std::to_string(a.floatValue)); });
    Frames(4);
    // std::to_string prints a float with six decimals.
    EXPECT_EQ(calls, (std::vector<std::string>{"first hello", "second", "0.500000"}));
    ASSERT_EQ(log->entries.size(), 3u);
    EXPECT_EQ(log->entries[0].name, "handler ran before receiver");
    EXPECT_EQ(log->entries[1].arg, AnimationEventArg::String("hello"));
    EXPECT_EQ(log->entries[2].arg.type, AnimationEventArgType::FLOAT);

    animator->RemoveEventHandlers("Say");
    calls.clear();
    // Playing the current state again restarts it, so both events are passed a second time. Only
    // the Say handlers are gone.
    animator->Play("only");
    Frames(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"0.500000"}));
}

TEST_F(AnimatorTest, HandlersMayChangeStateOrDestroyTheAnimatorMidStep) {
    auto clip = Clip("burst", 1.0f);
    clip->AddEvent(0.1f, "Jump");
    // It shares its time with Jump, so both are due in the same step when the handler switches the
    // state.
    clip->AddEvent(0.1f, "AfterJump");
    clip->AddEvent(0.2f, "Vanish");
    clip->AddEvent(0.2f, "AfterVanish");
    auto c = OneState(clip);
    c->AddState("other", Clip("other", 1, true));
    animator->SetController(c);
    animator->AddEventHandler("Jump", [&](const AnimationEventArg&) { animator->Play("other"); });
    animator->AddEventHandler("Vanish", [&](const AnimationEventArg&) { DestroyImmediate(hero); });
    Frames(7);
    EXPECT_EQ(animator->GetCurrentStateName(), "other");
    EXPECT_EQ(log->Count("AfterJump"), 0) << "the old state's remaining events are dropped";

    // Starting at 0.15 s leaves Jump behind, so the state is not switched again. Four frames reach
    // 0.217 s and pass Vanish at 0.2.
    animator->Play("only", 0.15f);
    Ref<GameObject> ref(hero);
    Frames(4); // Vanish destroys the object while its events are being fired
    EXPECT_FALSE(ref);
    // The hero, log and animator pointers must not be used from here on. These frames only check
    // that stepping goes on without the destroyed animator.
    Frames(2);
}

TEST(ClipEventWindow, EachPassHasItsEventsExactlyOnce) {
    AnimationClip clip("loop", 1.0f, true);
    clip.AddEvent(0, "s");
    clip.AddEvent(0.5f, "m");
    clip.AddEvent(1.0f, "e");
    struct Case {
        bool loop;
        double from, to;
        bool includeFrom;
        std::vector<std::string> expected;
    };
    // Times run on across passes instead of wrapping. The start of a window is left out unless
    // includeFrom is set, and its end is counted, so windows laid end to end neither repeat nor
    // lose an event. In 0.25 to 2.75, m falls at 0.5, 1.5 and 2.5, and e with s at 1.0 and 2.0.
    const Case cases[] = {
        {true, 0, 0, true, {"s"}},           // entry
        {true, 0, 0.5, false, {"m"}},        // after entry: 0 is behind
        {true, 0.5, 1.0, false, {"e", "s"}}, // the end of a pass and the start of the next
        {true, 1.0, 1.5, false, {"m"}},      // the wrap's start already fired
        {true, 0.25, 2.75, false, {"m", "e", "s", "m", "e", "s", "m"}},
        {false, 0.5, 5.0, false, {"e"}}, // a clip that ends
        {false, 1.0, 5.0, false, {}},
        {true, 3.0, 3.0, false, {}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(Window(clip, k.loop, k.from, k.to, k.includeFrom), k.expected) << k.from << ".." << k.to;

    // A clip without length has no passes to count, so its event belongs to the entry alone and
    // not to any later window.
    AnimationClip pose("pose", 0.0f, true);
    pose.AddEvent(0, "once");
    EXPECT_EQ(Window(pose, true, 0, 10, true), (std::vector<std::string>{"once"})) << "a zero-length loop";
    EXPECT_TRUE(Window(pose, true, 0.1, 10, false).empty());

    // One second would hold about a million passes of this clip. The number handled in one call is
    // capped, and each handled pass gives one event.
    AnimationClip tiny("tiny", 1e-6f, true);
    tiny.AddEvent(0, "t");
    EXPECT_EQ(Window(tiny, true, 0, 1.0, false).size(), static_cast<std::size_t>(MAX_EVENT_PASSES));
}
