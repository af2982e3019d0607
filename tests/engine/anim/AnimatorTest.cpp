/*
 * Tests the state machine of the animator: parameters, triggers, transitions, direct jumps, and
 * when an animator is stepped at all. Each test builds a controller, hands it to the animator,
 * sets parameters and then runs frames, because transitions are taken during a step while Play
 * switches at once. The frame that takes a transition leaves the new state at time 0, and the
 * frame counts in the checks depend on this. Controllers and their clips can be shared, while the
 * current state, the time and the parameter values belong to each animator.
 */
#include "AnimTestKit.h"
#include "engine/anim/AnimatorSystem.h"

#include <string>
#include <vector>

using namespace engine;
using namespace engine::anim;
using animtest::AnimatorTest;
constexpr auto IF = AnimatorConditionMode::IF;

namespace {
/// idle (loop 1 s) <-> hit (0.5 s): "hit" trigger in, exit time out; "stunned" uses no trigger.
std::shared_ptr<AnimatorController> HitController() {
    auto c = std::make_shared<AnimatorController>("hit");
    c->AddTrigger("hit");
    // Idle is added first and is therefore the state that SetController starts in.
    c->AddState("idle", std::make_shared<AnimationClip>("idle", 1.0f, true));
    c->AddState("hit", std::make_shared<AnimationClip>("hit", 0.5f));
    // No transition leads in or out, so only Play reaches this state and a trigger set here stays
    // unused.
    c->AddState("stunned", std::make_shared<AnimationClip>("stunned", 2.0f, true));
    c->AddTransition(AnimatorTransition::Between("idle", "hit").When(IF, "hit"));
    c->AddTransition(AnimatorTransition::Between("hit", "idle").AtExitTime());
    return c;
}
} // namespace

TEST_F(AnimatorTest, TriggerTransitionFiresAndConsumesTheTrigger) {
    animator->SetController(HitController());
    EXPECT_EQ(animator->GetCurrentStateName(), "idle") << "the default state shows before the first frame";
    Frames(3);
    animator->SetTrigger("hit");
    // GetBool also reads triggers, which lets the test see whether one is still waiting.
    EXPECT_TRUE(animator->GetBool("hit"));
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "hit");
    EXPECT_FALSE(animator->GetBool("hit")) << "taking the transition consumes the trigger";
    EXPECT_NEAR(animator->GetCurrentNormalizedTime(), 0.0f, 1e-6f) << "the new state starts at its beginning";
    // The clip starts at 0 in the frame that entered it, so the 30 frames counted from here reach
    // 0.5 s exactly and take the exit transition.
    Frames(FramesFor(0.5f));
    EXPECT_EQ(animator->GetCurrentStateName(), "idle");
    Frames(5);
    EXPECT_EQ(animator->GetCurrentStateName(), "idle") << "a consumed trigger does not fire again";
}

TEST_F(AnimatorTest, UnusedTriggerStaysSetUntilATransitionUsesItOrItIsReset) {
    animator->SetController(HitController());
    animator->Play("stunned");
    animator->SetTrigger("hit");
    Frames(10);
    EXPECT_EQ(animator->GetCurrentStateName(), "stunned");
    EXPECT_TRUE(animator->GetBool("hit")) << "no transition of this state uses it";
    animator->Play("idle");
    // Play alone leaves the trigger waiting. The next step finds the transition out of idle and
    // takes it.
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "hit") << "the kept trigger fires once a state uses it";

    animator->Play("stunned");
    animator->SetTrigger("hit");
    // No frame runs between setting and resetting, so no transition can have used the trigger.
    animator->ResetTrigger("hit");
    animator->Play("idle");
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "idle");
}

TEST_F(AnimatorTest, ExitTimeTransitionTakesPlaceAtTheClipEnd) {
    auto c = HitController();
    // The controller hands out its clips as const. The cast is allowed because the clip was
    // created as a non-const object, and the event must be added before the animator plays it.
    auto idle = std::const_pointer_cast<AnimationClip>(c->states()[0].clip);
    idle->AddEvent(0, "IdleStart");
    animator->SetController(c);
    // Entering idle at the start fires IdleStart as well. It is let through and cleared, so the
    // later counts are only about the return from hit.
    Frames(1);
    log->entries.clear();
    animator->Play("hit");
    // One frame short of the end: 29 frames are about 0.483 s of 0.5 s.
    Frames(FramesFor(0.5f) - 1);
    EXPECT_EQ(animator->GetCurrentStateName(), "hit");
    EXPECT_LT(animator->GetCurrentNormalizedTime(), 1.0f);
    EXPECT_EQ(log->Count("IdleStart"), 0);
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "idle");
    EXPECT_EQ(log->Count("IdleStart"), 1) << "the entered state's events at 0 fire in the same frame";
}

TEST_F(AnimatorTest, ConditionsOnBoolFloatAndIntParameters) {
    struct Case {
        AnimatorConditionMode mode;
        const char* parameter;
        float threshold;
        bool b;
        float f;
        int i;
        bool taken;
    };
    using M = AnimatorConditionMode;
    // Each row tests one parameter, and the other values are fillers. The rows that are equal to
    // the threshold show that GREATER and LESS are strict: 0.5 is neither above nor below 0.5.
    const Case cases[] = {
        {M::IF, "b", 0, true, 0, 0, true},
        {M::IF, "b", 0, false, 0, 0, false},
        {M::IF_NOT, "b", 0, false, 0, 0, true},
        {M::IF_NOT, "b", 0, true, 0, 0, false},
        {M::GREATER, "f", 0.5f, false, 0.6f, 0, true},
        {M::GREATER, "f", 0.5f, false, 0.5f, 0, false},
        {M::LESS, "f", 0.5f, false, 0.4f, 0, true},
        {M::LESS, "f", 0.5f, false, 0.5f, 0, false},
        {M::EQUALS, "i", 2, false, 0, 2, true},
        {M::EQUALS, "i", 2, false, 0, 3, false},
        {M::NOT_EQUAL, "i", 2, false, 0, 3, true},
        {M::NOT_EQUAL, "i", 2, false, 0, 2, false},
        {M::GREATER, "i", 2, false, 0, 3, true},
        {M::LESS, "i", 2, false, 0, 2, false},
    };
    for (const Case& k : cases) {
        auto c = std::make_shared<AnimatorController>();
        c->AddBool("b");
        c->AddFloat("f");
        c->AddInteger("i");
        c->AddState("idle", Clip("idle", 1, true));
        c->AddState("next", Clip("next", 1, true));
        ASSERT_TRUE(c->AddTransition(
            AnimatorTransition::Between("idle", "next").When(k.mode, k.parameter, k.threshold)));
        // A new controller per row puts the animator back into idle with default parameters, so no
        // row depends on the one before. The values are set afterwards because they live in the
        // animator.
        animator->SetController(c);
        animator->SetBool("b", k.b);
        animator->SetFloat("f", k.f);
        animator->SetInteger("i", k.i);
        Frames(1);
        EXPECT_EQ(animator->GetCurrentStateName(), k.taken ? "next" : "idle")
            << k.parameter << " mode " << static_cast<int>(k.mode) << " threshold " << k.threshold;
        EXPECT_EQ(animator->GetBool("b"), k.b) << "a bool is not consumed";
    }
}

TEST_F(AnimatorTest, OneTransitionPerFrameAndAnyStateFirst) {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("go");
    c->AddTrigger("on");
    c->AddTrigger("hit");
    c->AddBool("run");
    // The first name, "a", becomes the start state.
    for (const char* s : {"a", "b", "c", "run", "hit"}) c->AddState(s, Clip(s, 1, true));
    c->AddTransition(AnimatorTransition::Between("a", "b").When(IF, "go"));
    c->AddTransition(AnimatorTransition::Between("b", "c").When(IF, "on"));
    c->AddTransition(AnimatorTransition::Between("c", "run").When(IF, "run"));
    c->AddTransition(AnimatorTransition::FromAny("hit").When(IF, "hit"));
    animator->SetController(c);
    animator->SetTrigger("go");
    // Both triggers are set before the step, so after a to b the way from b to c is open at once.
    // Only the limit of one transition per frame holds it back.
    animator->SetTrigger("on");
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "b");
    EXPECT_TRUE(animator->GetBool("on")) << "the second transition waits for the next frame";
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "c");

    animator->SetBool("run", true);
    // In state c both ways out are now open. The one from any state was added last and still wins,
    // so the order of adding does not decide between the two kinds.
    animator->SetTrigger("hit");
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "hit") << "transitions from any state are checked first";
}

TEST_F(AnimatorTest, AnyStateReentersItselfOnlyWhenAllowed) {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("dead");
    c->AddTrigger("hit");
    c->AddState("idle", Clip("idle", 1, true));
    c->AddState("dead", Clip("dead", 1));
    c->AddState("hit", Clip("hit", 1));
    // A bool stays set after it is used. Without ToSelf(false) this transition would be taken
    // again on every frame and hold the state at time 0.
    c->AddTransition(AnimatorTransition::FromAny("dead").When(IF, "dead").ToSelf(false));
    // Entering itself again is allowed by default, and a trigger is used up each time, so one
    // trigger gives one restart.
    c->AddTransition(AnimatorTransition::FromAny("hit").When(IF, "hit"));
    animator->SetController(c);
    animator->SetTrigger("hit");
    // The first frame enters hit and the other 30 bring it to half of its clip, so the restart
    // below shows as a drop to 0.
    Frames(31);
    EXPECT_EQ(animator->GetCurrentStateName(), "hit");
    animator->SetTrigger("hit");
    Frames(1);
    EXPECT_NEAR(animator->GetCurrentNormalizedTime(), 0.0f, 1e-6f) << "a trigger restarts the state";

    animator->SetBool("dead", true);
    Frames(10);
    EXPECT_EQ(animator->GetCurrentStateName(), "dead");
    // Ten frames ran: the first entered the state and nine moved it on.
    EXPECT_NEAR(animator->GetCurrentNormalizedTime(), 9.0f / 60.0f, 1e-4f)
        << "the held bool does not restart it";
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndTime) {
    animator->SetController(HitController());
    // The start time is a share of the clip, so 0.25 means 0.5 s of this 2 s clip. No frame is
    // needed for the jump to show.
    animator->Play("stunned", 0.25f);
    EXPECT_EQ(animator->GetCurrentStateName(), "stunned");
    EXPECT_FLOAT_EQ(animator->GetCurrentNormalizedTime(), 0.25f);
    animator->Play("nowhere");
    EXPECT_EQ(animator->GetCurrentStateName(), "stunned") << "an unknown state is ignored";
    EXPECT_TRUE(animator->HasState("hit"));
    EXPECT_FALSE(animator->HasState("nowhere"));
    EXPECT_FALSE(animator->IsInTransition());
}

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndRefuseWrongNamesAndTypes) {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("hit");
    c->AddBool("run", true);
    c->AddFloat("IdleSpeed", 1.5f);
    c->AddInteger("lane", 3);
    // The integer of that name was added just before, so a name may be used once across all types,
    // not once per type.
    EXPECT_FALSE(c->AddFloat("lane")) << "names are unique";
    c->AddState("idle", Clip("idle", 1, true));
    animator->SetController(c);
    EXPECT_TRUE(animator->GetBool("run"));
    EXPECT_FLOAT_EQ(animator->GetFloat("IdleSpeed"), 1.5f);
    EXPECT_EQ(animator->GetInteger("lane"), 3);
    EXPECT_FALSE(animator->GetBool("hit"));

    animator->SetFloat("IdleSpeed", 2);
    animator->SetInteger("lane", 1);
    animator->SetBool("run", false);
    EXPECT_FLOAT_EQ(animator->GetFloat("IdleSpeed"), 2);
    EXPECT_EQ(animator->GetInteger("lane"), 1);
    EXPECT_FALSE(animator->GetBool("run"));

    animator->SetBool("hit", true); // a trigger is not a bool
    animator->SetFloat("lane", 9);  // nor an int a float
    // Writing to a wrong type or an unknown name changes nothing and adds no parameter, and
    // reading an unknown float gives 0.
    animator->SetFloat("missing", 1);
    EXPECT_FALSE(animator->GetBool("hit"));
    EXPECT_EQ(animator->GetInteger("lane"), 1);
    EXPECT_FLOAT_EQ(animator->GetFloat("missing"), 0);
    EXPECT_TRUE(animator->HasParameter("hit"));
    EXPECT_FALSE(animator->HasParameter("miss"));

    // This animator sits on no object and has no controller. Every call must still work: setters
    // and Play do nothing, and the getters answer with false, an empty name or 0.
    Animator bare;
    EXPECT_FALSE(bare.HasParameter("hit"));
    bare.SetTrigger("hit");
    bare.Play("idle");
    EXPECT_EQ(bare.GetCurrentStateName(), "");
    EXPECT_FLOAT_EQ(bare.GetCurrentClipLength(), 0);
}

TEST_F(AnimatorTest, ControllerRefusesTransitionsThatCannotWork) {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("hit");
    c->AddFloat("f");
    c->AddState("idle", Clip("idle", 1, true));
    c->AddState("hit", Clip("hit", 1));
    EXPECT_FALSE(c->AddTransition(AnimatorTransition::Between("idle", "nowhere").AtExitTime()));
    // Both ends of a transition must already exist as states, so states have to be added before
    // the transitions that join them.
    EXPECT_FALSE(c->AddTransition(AnimatorTransition::Between("nowhere", "hit").AtExitTime()));
    EXPECT_FALSE(c->AddTransition(AnimatorTransition::Between("idle", "hit")))
        << "neither condition nor exit time";
    // A condition must fit its parameter: "x" does not exist, IF cannot test a float, and a
    // trigger cannot be tested with IF_NOT.
    EXPECT_FALSE(c->AddTransition(AnimatorTransition::Between("idle", "hit").When(IF, "x")));
    EXPECT_FALSE(c->AddTransition(AnimatorTransition::Between("idle", "hit").When(IF, "f")));
    EXPECT_FALSE(c->AddTransition(
        AnimatorTransition::Between("idle", "hit").When(AnimatorConditionMode::IF_NOT, "hit")));
    EXPECT_FALSE(c->AddState("idle", Clip("again", 1))) << "state names are unique";
    // State 0 is idle, the start of most of the refused transitions. None of them may have been
    // stored.
    EXPECT_TRUE(c->TransitionsFrom(0).empty());
}

TEST_F(AnimatorTest, ClipLengthsByStateAndOfTheCurrentState) {
    animator->SetController(HitController());
    EXPECT_FLOAT_EQ(animator->GetClipLength("hit"), 0.5f);
    EXPECT_FLOAT_EQ(animator->GetClipLength("stunned"), 2.0f);
    EXPECT_FLOAT_EQ(animator->GetClipLength("nowhere"), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentClipLength(), 1.0f);
    animator->Play("hit");
    EXPECT_FLOAT_EQ(animator->GetCurrentClipLength(), 0.5f);
    // Each of the three states was given a clip of its own, so the controller lists three.
    EXPECT_EQ(animator->controller()->animationClips().size(), 3u);
}

TEST_F(AnimatorTest, DisablingEndsPlaybackAndEnablingStartsOver) {
    animator->SetController(HitController());
    animator->Play("stunned");
    Frames(5);
    animator->SetEnabled(false);
    Frames(5);
    // Disabling takes the animator out of the system that steps it, so the count falls to 0.
    EXPECT_EQ(AnimatorSystem::Instance().Count(), 0u);
    // The object is switched off before the component is enabled, to show that both must be active
    // before the animator is stepped. Enabling alone leaves the count at 0.
    hero->SetActive(false);
    animator->SetEnabled(true);
    EXPECT_EQ(AnimatorSystem::Instance().Count(), 0u) << "an inactive object's animator is not stepped";
    hero->SetActive(true);
    EXPECT_EQ(AnimatorSystem::Instance().Count(), 1u);
    // It comes back in the start state and not in stunned, where it was when it was disabled.
    EXPECT_EQ(animator->GetCurrentStateName(), "idle");
    Frames(1);
    EXPECT_NEAR(animator->GetCurrentNormalizedTime(), 1.0f / 60.0f, 1e-5f);
}

TEST_F(AnimatorTest, UnscaledModeRunsWhileTimeIsPaused) {
    GameObject* menu = GameObject::Create("menu");
    auto* unscaled = menu->AddComponent<Animator>();
    unscaled->updateMode = AnimatorUpdateMode::UNSCALED_TIME;
    auto c = HitController();
    animator->SetController(c);
    // Both animators share one controller, so their different times below also show that playback
    // time is not kept in it.
    unscaled->SetController(c);
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(animator->GetCurrentNormalizedTime(), 0.0f);
    // Thirty frames of real step time are 0.5 s, half of the 1 s idle clip, although the scaled
    // time stood still.
    EXPECT_NEAR(unscaled->GetCurrentNormalizedTime(), 0.5f, 1e-4f);
    // The time scale is global, so it is put back. EXPECT checks do not leave the test when they
    // fail, so this line is still reached.
    Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, InstantiatedCopyAnimatesOnItsOwn) {
    auto c = HitController();
    // States keep the order they were added in, so index 1 is hit.
    auto hit = std::const_pointer_cast<AnimationClip>(c->states()[1].clip);
    hit->AddPositionKey("", 0, {0, 0, 0});
    hit->AddPositionKey("", 0.5f, {0, 1, 0});
    hit->AddEvent(0.25f, "Flash");
    animator->SetController(c);
    animator->speed = 1.0f;
    Frames(2);

    // The copy is made while the original is in idle and has its own log, so a Flash can be traced
    // to the object it fired on.
    GameObject* copy = Instantiate(hero);
    auto* copyAnimator = copy->GetComponent<Animator>();
    auto* copyLog = copy->GetComponent<animtest::EventLog>();
    ASSERT_NE(copyAnimator, nullptr);
    EXPECT_EQ(copyAnimator->controller(), animator->controller()) << "the controller is shared";
    copyAnimator->SetTrigger("hit");
    // One frame takes the transition and the other 15 play to 0.25 s, which passes Flash and lifts
    // the copy to about 0.5.
    Frames(FramesFor(0.25f) + 1);
    EXPECT_EQ(copyAnimator->GetCurrentStateName(), "hit");
    EXPECT_EQ(animator->GetCurrentStateName(), "idle");
    EXPECT_EQ(copyLog->Count("Flash"), 1);
    EXPECT_EQ(log->Count("Flash"), 0);
    EXPECT_GT(copy->transform()->localPosition().y, 0.4f);
    // Track paths are resolved from each animator's own object, so the shared clip moves the copy
    // and leaves the original where it was.
    EXPECT_FLOAT_EQ(hero->transform()->localPosition().y, 0.0f);
}
