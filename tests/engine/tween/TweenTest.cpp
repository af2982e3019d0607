/*
 * Drives tweens at 60 frames per second and checks values, callbacks and lifetimes on exact
 * frames. A tween is made by a factory, tuned by chained setters and then advanced by the frames
 * the fixture runs; nothing moves before the next one. The tests follow it through delay, loops,
 * pausing and time scale to its end: completion, a kill, or the destruction of its target, which
 * runs no callbacks. The later ones cover lookup by id or target, shutdown and memory reuse.
 */
#include "engine/debug/AllocationCounter.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

using namespace engine;
using namespace engine::tween;

namespace {
class TweenTest : public testsupport::EngineTest {
protected:
    /// A float tween of `value` (a member, so that the accessors never dangle).
    Tween FloatTo(float end, float duration) {
        return To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    float value = 0;
};

/// Counts every callback of a tween.
struct Calls {
    int start = 0, update = 0, complete = 0, kill = 0;
    // The callbacks hold this, so the Calls object has to stay alive for as long as the tween can
    // still run them.
    template <class T>
    T& Watch(T& tween) {
        tween.OnStart([this] { ++start; })
            .OnUpdate([this] { ++update; })
            .OnComplete([this] { ++complete; })
            .OnKill([this] { ++kill; });
        return tween;
    }
};

class Holder : public Component {
public:
    float level = 0;
};
} // namespace

TEST_F(TweenTest, OneSecondMoveEndsExactlyOnFrameSixty) {
    GameObject* go = GameObject::Create("mover");
    go->transform()->SetPosition({1, 2, 0});
    const Vec3 end(4.3f, -1.7f, 0.25f);
    Calls calls;
    Tween t = Move(go->transform(), end, 1.0f).SetEase(Ease::Linear);
    calls.Watch(t);

    Frames(30);
    EXPECT_NEAR(go->transform()->position().x, 2.65f, 1e-4f);
    Frames(29);
    EXPECT_NE(go->transform()->position(), end) << "frame 59 is not the end yet";
    EXPECT_EQ(calls.complete, 0);
    Frames(1);
    // Compared exactly: the last step has to write the end value itself, not one that is a
    // rounding error away.
    EXPECT_EQ(go->transform()->position(), end);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.kill, 1);
    EXPECT_EQ(calls.start, 1);
    EXPECT_EQ(calls.update, 60);
    EXPECT_FALSE(t.IsActive());

    Frames(10);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.update, 60);
    EXPECT_EQ(TweenManager::Instance().Count(), 0u);
}

TEST_F(TweenTest, TransformTweensReachTheirEnds) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* go = GameObject::Create("child", parent->transform());
    MoveLocal(go->transform(), {1, 1, 0}, 0.5f);
    Scale(go->transform(), 2.0f, 0.25f);
    RotateLocal(go->transform(), 90.0f, 0.5f);
    Frames(30);
    EXPECT_EQ(go->transform()->localPosition(), Vec3(1, 1, 0));
    EXPECT_EQ(go->transform()->position(), Vec3(11, 1, 0));
    EXPECT_EQ(go->transform()->localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(go->transform()->localRotation(), 90.0f);
}

TEST_F(TweenTest, ColourAndFadeTweensWorkThroughAccessors) {
    Color tint = Color::White();
    To([&] { return tint; }, [&](Color c) { tint = c; }, Color(0, 0.5f, 1, 0), 0.5f);
    Frames(30);
    EXPECT_EQ(tint, Color(0, 0.5f, 1, 0));

    Color sprite(1, 0, 0, 1);
    Fade([&] { return sprite; }, [&](Color c) { sprite = c; }, 0.0f, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    sprite.g = 1; // a tint change during the fade is kept
    Frames(1);
    EXPECT_EQ(sprite.g, 1.0f);
    // Fade reads the colour again as it goes and changes the alpha alone. After 16 of 30 frames
    // the alpha is 1 - 16 / 30 = 0.467.
    EXPECT_NEAR(sprite.a, 1.0f - 16.0f / 30.0f, 1e-4f);
    Frames(14);
    EXPECT_EQ(sprite, Color(1, 1, 0, 0));
}

TEST_F(TweenTest, DelayHoldsTheStartAndShiftsTheEnd) {
    value = 3;
    Calls calls;
    Tween t = FloatTo(5, 0.5f).SetDelay(0.5f);
    calls.Watch(t);
    Frames(29);
    EXPECT_EQ(calls.start, 0);
    EXPECT_EQ(calls.update, 0);
    value = 4; // the start value is read when the delay ends, not when the tween is made
    // The delay is 30 frames, so the start falls within these two; 29 + 2 + 28 = 59 frames then
    // leave the completion to frame 60.
    Frames(2);
    EXPECT_EQ(calls.start, 1);
    EXPECT_GT(value, 4.0f);
    Frames(28);
    EXPECT_EQ(calls.complete, 0);
    Frames(1);
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(calls.complete, 1);
}

TEST_F(TweenTest, RelativeAndFromReadTheValueAtStart) {
    GameObject* go = GameObject::Create("a");
    // The offset is added to the position read after the delay: (5, 5, 0) + (1, -2, 0) = (6, 3,
    // 0), not to where the object stood when the tween was made.
    MoveLocal(go->transform(), {1, -2, 0}, 0.25f).SetRelative().SetDelay(0.1f);
    go->transform()->SetLocalPosition({5, 5, 0}); // moved before the tween starts
    Frames(30);
    EXPECT_EQ(go->transform()->localPosition(), Vec3(6, 3, 0));

    value = 10;
    std::vector<float> seen;
    // From swaps the ends: the value jumps to 2 and travels back to the 10 it had, so the first
    // update sees it close to 2.
    FloatTo(2, 0.5f).From().OnUpdate([&] { seen.push_back(value); });
    Frames(30);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.front(), 2.0f, 0.6f);
    EXPECT_EQ(value, 10.0f) << "From goes back to the current value";

    value = 10;
    // With both settings the start is an offset from the current value: 10 - 4 = 6, then back up
    // to 10.
    FloatTo(-4, 0.5f).From().SetRelative();
    Frames(1);
    EXPECT_LT(value, 7.0f);
    Frames(29);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    struct Case {
        LoopType type;
        int loops;
        float atFrame45, atEnd;
    };
    for (const Case& c : {Case{LoopType::Restart, 2, 0.5f, 1.0f}, Case{LoopType::Yoyo, 2, 0.5f, 0.0f},
                          Case{LoopType::Yoyo, 3, 0.5f, 1.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        value = 0;
        int completes = 0;
        Tween t =
            FloatTo(1, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completes; });
        Frames(30);
        EXPECT_EQ(value, 1.0f) << "the first loop ends on its last frame";
        Frames(15);
        EXPECT_NEAR(value, c.atFrame45, 1e-4f);
        // 45 frames have run; 15 more end the second loop and a third adds 30. The third yoyo loop
        // runs forward again, so it ends at 1.
        Frames(15 + 30 * (c.loops - 2));
        EXPECT_EQ(value, c.atEnd);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilledAndKillCompleteEndsTheLoop) {
    int completes = 0;
    Tween t =
        FloatTo(1, 0.25f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    Frames(600);
    EXPECT_TRUE(t.IsPlaying());
    // A loop is 15 frames. Frame 600 ends the 40th, frame 615 ends one more forward loop, and
    // frame 618 lies 3 frames into the next; counted from 0 that is loop 41, and odd loops run
    // backward.
    Frames(18); // into loop 41, a backward one
    t.Kill(true);
    EXPECT_EQ(value, 0.0f) << "a backward loop ends at the start value";
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ZeroDurationTweenLandsOnTheFirstFrame) {
    int completes = 0;
    FloatTo(7, 0).OnComplete([&] { ++completes; });
    EXPECT_EQ(value, 0.0f) << "nothing happens before the next update";
    Frames(1);
    EXPECT_EQ(value, 7.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, TimeScaleHoldsScaledTweensButNotUnscaledOnes) {
    float unscaled = 0;
    Tween scaled = FloatTo(1, 0.5f);
    Tween real = To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 0.5f).SetIgnoreTimeScale();
    // Stops the clock for the scaled tween while frames go on; the other still gets its full frame
    // time and ends after 30 frames.
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_FALSE(real.IsActive());
    // At double speed 15 frames make 0.5 s, the whole duration, as none of it was used up while
    // the scale was 0.
    Time::SetTimeScale(2);
    Frames(15);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    Tween t = FloatTo(1, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    const float held = value;
    Frames(60);
    EXPECT_EQ(value, held);
    t.Play();
    // 15 frames ran before the pause, so 14 more make 29 and the next is the 30th: paused frames
    // do not count.
    Frames(14);
    EXPECT_LT(value, 1.0f);
    Frames(1);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenWithoutCallbacks) {
    GameObject* go = GameObject::Create("doomed");
    Calls moveCalls;
    Tween move = Move(go->transform(), {5, 0, 0}, 1.0f);
    moveCalls.Watch(move);

    // A tween whose accessors and callbacks reach into a component: they must never run once
    // the component is freed (the sanitizer would catch it).
    auto* holder = go->AddComponent<Holder>();
    // An update adds 1 and a kill would add 1000, so a final 11 proves both the number of updates
    // and the absence of a kill.
    int holderCalls = 0;
    // The lambdas hide the component from the tween, so SetTarget has to name it; Move ties itself
    // to the transform without that.
    To([holder] { return holder->level; }, [holder](float v) { holder->level = v; }, 1.0f, 1.0f)
        .SetTarget(holder)
        .OnUpdate([holder, &holderCalls] { holderCalls += holder->level >= 0 ? 1 : 0; })
        .OnKill([&holderCalls] { holderCalls += 1000; });

    Frames(10);
    EXPECT_EQ(moveCalls.update, 10);
    EXPECT_EQ(holderCalls, 10);
    // Destroy waits until the frame has ended, so an 11th update still runs on the living object.
    Destroy(go);
    Frames(1); // destroyed at the end of this frame
    Frames(5);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(moveCalls.update, 11);
    EXPECT_EQ(moveCalls.complete, 0);
    EXPECT_EQ(moveCalls.kill, 0);
    EXPECT_EQ(holderCalls, 11);
    EXPECT_EQ(TweenManager::Instance().Count(), 0u);
}

TEST_F(TweenTest, TargetDestroyedAtOnceByACallbackIsNotTouchedAgain) {
    GameObject* go = GameObject::Create("doomed");
    auto* holder = go->AddComponent<Holder>();
    int calls = 0;
    // Destroyed by an earlier tween of the same update, and by its own start callback.
    FloatTo(1, 0).OnComplete([go] { DestroyImmediate(go); });
    // Made after the destroying tween, so its turn comes later in the same update, when holder is
    // already freed; neither its accessors nor its callbacks may run.
    To([holder] { return holder->level; }, [holder](float v) { holder->level = v; }, 1.0f, 1.0f)
        .SetTarget(holder)
        .OnStart([&] { ++calls; })
        .OnKill([&] { ++calls; });
    GameObject* other = GameObject::Create("self-destroying");
    auto* own = other->AddComponent<Holder>();
    // Here the object goes in the middle of the tween's own first step: once OnStart returns, own
    // must be neither read nor written, and no other callback may follow.
    To([own] { return own->level; }, [own](float v) { own->level = v; }, 1.0f, 1.0f)
        .SetTarget(own)
        .OnStart([other] { DestroyImmediate(other); })
        .OnUpdate([&] { ++calls; })
        .OnKill([&] { ++calls; });
    Frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TweenManager::Instance().Count(), 0u);
}

TEST_F(TweenTest, KillFromInsideOnUpdateStopsAtOnce) {
    Tween t;
    int updates = 0, completes = 0, kills = 0;
    t = FloatTo(1, 1.0f)
            .OnUpdate([&] {
                // The first four updates return here; the fifth kills, and the second kill in the
                // same call leaves kills at 1.
                if (++updates < 5) return;
                t.Kill();
                t.Kill(); // killing twice is harmless
            })
            .OnComplete([&] { ++completes; })
            .OnKill([&] { ++kills; });
    Frames(5);
    EXPECT_FALSE(t.IsActive());
    const float held = value;
    Frames(10);
    EXPECT_EQ(value, held);
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, KillByIdAndTargetWithAndWithoutCompleting) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    int completes = 0;
    MoveLocal(a->transform(), {1, 0, 0}, 1).SetId("shake0").OnComplete([&] { ++completes; });
    MoveLocal(b->transform(), {1, 0, 0}, 1).SetId("shake0");
    Scale(a->transform(), 3.0f, 1);
    Frames(10);

    EXPECT_EQ(Kill("shake0", true), 2);
    EXPECT_EQ(a->transform()->localPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(b->transform()->localPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Kill("shake0"), 0);

    const Vec3 scale = a->transform()->localScale();
    EXPECT_EQ(KillAll(a->transform()), 1);
    Frames(5);
    // A kill without completing leaves the scale where frame 10 had brought it.
    EXPECT_EQ(a->transform()->localScale(), scale);
    EXPECT_EQ(TweenManager::Instance().Count(), 0u);
}

TEST_F(TweenTest, TweenMadeInACallbackStartsOnTheNextFrame) {
    std::vector<std::int64_t> startFrames;
    // The outer tween completes on frame 1, in the middle of the update; the one made inside it
    // waits for the next update, hence frame 2.
    FloatTo(1, 0).OnComplete(
        [&] { FloatTo(2, 0).OnStart([&] { startFrames.push_back(Time::frameCount()); }); });
    Frames(3);
    EXPECT_EQ(startFrames, (std::vector<std::int64_t>{2}));
}

TEST_F(TweenTest, SettingsAfterTheEndAreIgnoredAndTheManagerSurvivesShutdown) {
    Tween t = FloatTo(1, 0);
    Frames(1);
    bool ran = false;
    // The handle outlives its tween: setters and even a completing kill then do nothing, so ran
    // stays false.
    t.OnComplete([&] { ran = true; }).SetDelay(1).Kill(true);
    EXPECT_FALSE(ran);

    Tween pending = FloatTo(5, 1);
    // Shutdown ends the tweens still playing; the manager has to take new ones after Init and a
    // new scene.
    Engine::Instance().Shutdown();
    EXPECT_FALSE(pending.IsActive());
    EngineConfig config;
    Engine::Instance().Init(config);
    World::Instance().CreateScene("Again");
    value = 0;
    FloatTo(2, 0.1f);
    Frames(6);
    EXPECT_EQ(value, 2.0f);
}

TEST_F(TweenTest, KillAllByTargetFindsTweensWhereverTheyPlay) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    int killedInside = 0;
    FloatTo(1, 1).SetTarget(a);
    FloatTo(1, 1).SetTarget(a).SetTarget(b); // retargeted: found under b only
    Sequence plain = Sequence::Create();
    plain.Append(FloatTo(1, 1).SetTarget(a).OnKill([&] { ++killedInside; })).Append(FloatTo(1, 1));
    // A sequence of the target takes its child of the same target with it: one kill, not two.
    Sequence owned = Sequence::Create();
    owned.Append(FloatTo(1, 1).SetTarget(a)).SetTarget(a);
    Frames(2);

    // The three are the loose tween, the one inside plain, and owned as a whole. plain stays
    // active, as it has no such target itself and still holds another step.
    EXPECT_EQ(KillAll(a), 3);
    EXPECT_EQ(killedInside, 1);
    EXPECT_TRUE(plain.IsActive());
    EXPECT_FALSE(owned.IsActive());
    EXPECT_EQ(KillAll(a), 0);
    EXPECT_EQ(KillAll(b), 1);
    EXPECT_EQ(TweenManager::Instance().Count(), 1u); // the plain sequence
}

TEST_F(TweenTest, MakingAndKillingTweensReusesTheirMemory) {
    if (!debug::AllocationCounter::Available())
        GTEST_SKIP() << "sanitizer build: the allocator is not hooked";
    GameObject* a = GameObject::Create("a");
    // Kills the tween of the hit before, which had run 1 of its 12 frames, and makes a new one in
    // its place.
    auto hit = [&] {
        KillAll(a);
        FloatTo(1, 0.2f).SetTarget(a);
        Frames(1);
    };
    for (int i = 0; i < 8; ++i) hit(); // lists and free blocks reach their size
    // Read after the warm-up, so the difference covers just the 100 later hits; it has to be 0, as
    // a hit reuses what the one before gave back.
    const std::uint64_t before = debug::AllocationCounter::ThisThread();
    for (int i = 0; i < 100; ++i) hit();
    EXPECT_EQ(debug::AllocationCounter::ThisThread() - before, 0u);
}
