/*
 * Plays sequences frame by frame and compares a log of what ran, in which order and on which
 * frame. Step builds a logging tween on the shared value and Logger a plain logging callback, so a
 * test reads as a timeline followed by its expected log. A frame is 1/60 s, so 0.25 s is 15
 * frames. Loops, nesting, a kill from inside and a destroyed target are covered too.
 */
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
class SequenceTest : public testsupport::EngineTest {
protected:
    /// A linear tween of `value` that logs its start and end with the frame number.
    Tween Step(const std::string& name, float end, float duration) {
        return To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { Log(name + "+"); })
            .OnComplete([this, name] { Log(name + "-"); });
    }
    std::function<void()> Logger(const std::string& name) {
        return [this, name] { Log(name); };
    }
    // A start is marked + and a completion -, followed by the frame: a+@1 means that a started on
    // frame 1.
    void Log(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); }

    float value = 0;
    std::vector<std::string> log;
};
} // namespace

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksPlayInTimeOrder) {
    Sequence s = Sequence::Create();
    // Timeline in seconds: a 0 to 0.5, b joined at 0 to 0.25, d inserted at 0.1 to 0.2, cb1 at
    // 0.5, c 0.5 to 0.75, then an idle stretch up to cb2 at 1.0. Insert leaves the append position
    // alone, so the interval still follows c.
    s.Append(Step("a", 1, 0.5f))
        .Join(Step("b", 1, 0.25f))
        .AppendCallback(Logger("cb1"))
        .Append(Step("c", 3, 0.25f))
        .Insert(0.1f, Step("d", 1, 0.1f))
        .AppendInterval(0.25f)
        .AppendCallback(Logger("cb2"))
        .OnComplete(Logger("seq-"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);

    Frames(45);
    EXPECT_EQ(value, 3.0f) << "c starts from where a left the value";
    Frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"a+@1", "b+@1", "d+@6", "d-@12", "b-@15", "a-@30", "cb1@30",
                                             "c+@30", "c-@45", "cb2@60", "seq-@60"}));
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(TweenManager::Instance().Count(), 0u);
}

TEST_F(SequenceTest, LoopsRewindChildrenAndRunCallbacksOnForwardPassesOnly) {
    struct Case {
        LoopType type;
        float atFrame16, atEnd;
        int callbacks;
    };
    for (const Case& c :
         {Case{LoopType::Restart, 1.0f / 15, 1.0f, 2}, Case{LoopType::Yoyo, 14.0f / 15, 0.0f, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        value = 0;
        int called = 0;
        Sequence s = Sequence::Create();
        // One pass is 15 frames. Frame 16 is 1/15 into the second pass, which gives 1/15 on a
        // restart and 14/15 on a yoyo; the backward pass skips the callback, hence 1 call against
        // 2.
        s.Append(Step("x", 1, 0.25f)).AppendCallback([&] { ++called; }).SetLoops(2, c.type);
        Frames(15);
        EXPECT_EQ(value, 1.0f);
        EXPECT_EQ(called, 1);
        Frames(1);
        EXPECT_NEAR(value, c.atFrame16, 1e-4f);
        Frames(14);
        EXPECT_EQ(value, c.atEnd);
        EXPECT_EQ(called, c.callbacks);
        EXPECT_FALSE(s.IsActive());
    }
}

TEST_F(SequenceTest, NestedSequencesAndKillingFromAChildCallback) {
    Sequence outer = Sequence::Create();
    Sequence inner = Sequence::Create();
    inner.Append(Step("i1", 1, 0.1f)).Append(Step("i2", 2, 0.1f));
    int outerKills = 0;
    // inner ends on frame 12; stop then starts and kills outer in its own first update, so neither
    // its completion nor the step after it reaches the log.
    outer.Append(inner)
        .Append(Step("stop", 3, 0.1f).OnUpdate([&] { outer.Kill(); }))
        .Append(Step("never", 9, 0.1f))
        .OnKill([&] { ++outerKills; });
    inner.Append(outer); // refused: a started or nested sequence cannot change, nor contain its parent

    Frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"i1+@1", "i1-@6", "i2+@6", "i2-@12", "stop+@12"}));
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(outerKills, 1);
    EXPECT_LT(value, 3.0f);
}

TEST_F(SequenceTest, PlayingTweensCannotJoinAndDestroyedTargetsDropOut) {
    GameObject* go = GameObject::Create("a");
    Tween playing = Step("p", 1, 1);
    Frames(1);
    Sequence late = Sequence::Create();
    late.Append(playing);
    EXPECT_FLOAT_EQ(late.Duration(), 0.0f);
    playing.Kill();

    Sequence s = Sequence::Create();
    // The move fills 6 frames, 2 to 7. Its slot keeps that length after the object is gone, so the
    // next step starts on frame 7 and ends 6 frames later.
    s.Append(MoveLocal(go->transform(), {1, 0, 0}, 0.1f).OnUpdate(Logger("move")))
        .Append(Step("after", 1, 0.1f));
    Destroy(go);
    // Drops the entry that p logged on frame 1.
    log.clear();
    Frames(20);
    // The sequence starts on frame 2, at whose end the object goes: the move runs once, then
    // drops out silently while the rest of the sequence plays on.
    EXPECT_EQ(log, (std::vector<std::string>{"move@2", "after+@7", "after-@13"}));
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(s.IsActive());
}
