// Pieces of the game controller on a controller that never starts a song: the judgement window's
// edges, score and accuracy figures, and the waits for stage media that may never be ready.

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/GameController.h"
#include "game/online/StageVideoPlayer.h"
#include "support/EngineFixture.h"
#include "support/HttpTestServer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace game {
namespace {

// Runs a routine to its end and says so.
struct RoutineHost : engine::Component {
    // Turns true only once the awaited routine has finished; the caller clears it before each run.
    bool done = false;
    // The routine is taken by value, so this coroutine's own frame keeps it alive across all the
    // frames it waits.
    engine::Routine Run(engine::Routine routine) {
        co_await routine;
        done = true;
    }
};

// Builds a controller by hand and sets the fields its functions read, so single figures can be
// checked without a scene or a song. Boxes and the line are bare objects; routines run on a
// separate host and are timed in engine time.
class GameControllerPartsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The settings are static and one test shortens a wait, so they are reset here and again
        // in tear-down.
        GameConfig::ResetToDefaults();
        // Kept inactive: the controller never starts a song here.
        engine::GameObject* holder = engine::GameObject::Create("controller");
        // Switched off before the component is added, so the controller is at no time attached to
        // an active object.
        holder->SetActive(false);
        gc = holder->AddComponent<GameController>();
        line = engine::GameObject::Create("line");
        gc->tTapArea = line;
        // Equal speeds make the judgement window 6.25 / 6.25 = 1; the judgement test then varies
        // boxSpeed alone.
        gc->baseBoxSpeed = 6.25f;
        gc->boxSpeed = 6.25f;
        engine::GameObject* boxObject = engine::GameObject::Create("box");
        boxObject->SetActive(false);
        box = boxObject->AddComponent<BoxBase>();
        // Routines need an active object to run on, and the controller's own is switched off.
        host = engine::GameObject::Create("host")->AddComponent<RoutineHost>();
    }
    void TearDown() override {
        GameConfig::ResetToDefaults();
        EngineTest::TearDown();
    }
    // Seconds until the routine ends (-1 when it has not after `limit` seconds).
    double SecondsToFinish(engine::Routine routine, double limit) {
        // One test times three routines on this host; a flag left true would end the loop at once
        // with a time of 0.
        host->done = false;
        host->StartCoroutine(host->Run(std::move(routine)));
        // Engine time moves only as the loop steps frames, so the result comes in frame steps and
        // callers allow 0.1 s.
        const double start = engine::Time::time();
        while (!host->done && engine::Time::time() - start < limit) Frames(1);
        // -1 lies outside the tolerance of both callers, so a routine that hangs fails its check
        // instead of blocking the run.
        return host->done ? engine::Time::time() - start : -1.0;
    }
    GameController* gc = nullptr;
    engine::GameObject* line = nullptr;
    BoxBase* box = nullptr;
    RoutineHost* host = nullptr;
};

TEST_F(GameControllerPartsTest, JudgementBandsIncludeTheirEdgesOnBothSidesAndTheWindowGrowsToItsCap) {
    // The fraction is a share of the window. "at" is the rating exactly on that edge, "beyond" the
    // rating one float step farther out.
    struct Band {
        float fraction;
        Judgement at, beyond;
    } const bands[] = {{0.5f, Judgement::PERFECT, Judgement::GOOD},
                       {0.75f, Judgement::GOOD, Judgement::COOL},
                       {0.9f, Judgement::COOL, Judgement::BAD}};
    struct Speed {
        // The window is boxSpeed over baseBoxSpeed up to the cap: 12.5 / 6.25 = 2, while 18.75 /
        // 6.25 = 3 is held at 2.
        float boxSpeed, window;
    } const speeds[] = {{6.25f, 1.0f}, {12.5f, 2.0f}, {18.75f, 2.0f}}; // the window stops at 2
    for (const Speed& speed : speeds) {
        gc->boxSpeed = speed.boxSpeed;
        ASSERT_FLOAT_EQ(gc->GetJudgementWindow(), speed.window);
        for (const Band& band : bands)
            for (float side : {1.0f, -1.0f}) {
                // With a window of 2 the COOL edge lies at 0.9 x 2 = 1.8 units from the line.
                const float edge = band.fraction * speed.window;
                SCOPED_TRACE(testing::Message() << "speed " << speed.boxSpeed << " distance " << side * edge);
                // The line object was never moved from the origin, so the box's y is its signed
                // distance.
                box->transform()->SetPosition({0, side * edge, 0});
                EXPECT_EQ(gc->JudgeBox(*box), band.at);
                // nextafter gives the next representable float; multiplying by side afterwards
                // moves the box outwards both above and below the line, so the edge is tested with
                // no slack.
                box->transform()->SetPosition({0, side * std::nextafter(edge, 10.0f), 0});
                EXPECT_EQ(gc->JudgeBox(*box), band.beyond);
            }
    }
}

TEST_F(GameControllerPartsTest, AccuracyAndTopPercentFigures) {
    // Accuracy weighs the ratings 1, 0.75, 0.5, 0.25 and 0: one GOOD and two COOL give 1.75 / 3 =
    // 58.33. The top figures fit 200 - 2 x accuracy - half the PERFECT share, held to 1..99: a
    // lone GOOD gives 200 - 150 - 0 = 50.
    struct Case {
        int perfect, good, cool, bad, miss, passed;
        float accuracy;
        int top;
    } const cases[] = {
        {0, 0, 0, 0, 0, 0, 100.0f, 1},    // nothing judged
        {1, 0, 0, 0, 1, 2, 50.0f, 75},    // 200 - 100 - 25
        {0, 1, 0, 0, 0, 1, 75.0f, 50},    //
        {0, 1, 2, 0, 0, 3, 58.33f, 83},   // 58.333 cut, not rounded
        {10, 0, 0, 0, 0, 10, 100.0f, 1},  // below 2 gives 1
        {0, 0, 0, 1, 9, 10, 2.5f, 99},    // at most 99
        {0, 13, 0, 0, 12, 25, 39.0f, 99}, // 39 / 100 exactly: floats would make it 38.99
    };
    for (const Case& c : cases) {
        gc->perfectCount = c.perfect;
        gc->goodCount = c.good;
        gc->coolCount = c.cool;
        gc->badCount = c.bad;
        gc->missCount = c.miss;
        // In each row the passed count equals the sum of the five ratings, as it would after real
        // play; keep that when adding rows.
        gc->playerBoxPassCount = c.passed;
        EXPECT_FLOAT_EQ(gc->GetAccuracy(), c.accuracy) << c.perfect << c.good << c.cool << c.bad << c.miss;
        EXPECT_EQ(gc->GetTopPercent(), c.top) << c.perfect << c.good << c.cool << c.bad << c.miss;
    }
}

TEST_F(GameControllerPartsTest, ScoreBonusOfARatingAndTapAndHoldPoints) {
    gc->combo = 10; // this hit included
    // Fits combo + 2, so the combo has to include the hit being scored.
    EXPECT_EQ(gc->GetScoreTouchedBonus(Judgement::PERFECT), 12);
    EXPECT_EQ(gc->GetScoreTouchedBonus(Judgement::GOOD), 2);
    EXPECT_EQ(gc->GetScoreTouchedBonus(Judgement::COOL), 1);
    EXPECT_EQ(gc->GetScoreTouchedBonus(Judgement::BAD), 0);
    // The box takes its bonus from the controller's combo, so the link must be set before scoring.
    box->gameController = gc;
    box->boxState = Judgement::PERFECT;
    // One box tall and under the 2.8 limit checked below, so it scores as a tap.
    box->sizeY = 1.6f;
    EXPECT_EQ(box->calculateScore(), 12 + 1 + 1); // a tap on normal, no level controller: difficulty 1
    box->sizeY = 6.0f;
    // The part held counts, not the full length: 4 / 1.6 = 2.5 rounds up to 3, whereas the full
    // 6.0 would round up to 4.
    box->holdDistance = 4.0f;
    EXPECT_EQ(box->calculateScore(), 3 + 12 + 1); // ceil(4 / 1.6) + bonus + difficulty
    // The same 4.0 that scored 3 boxes above has a length count of 2, so the two figures are not
    // interchangeable.
    EXPECT_EQ(BoxBase::calculateLength(4.0f), 2);
    EXPECT_EQ(BoxBase::calculateLength(100.0f), GameConfig::MAX_HOLD_LENGTH_COUNT);
    // The limit itself already counts as a hold.
    EXPECT_TRUE(BoxBase::IsLongNote(2.8f));
    EXPECT_FALSE(BoxBase::IsLongNote(2.79f));
}

TEST_F(GameControllerPartsTest, StageMediaThatNeverGetsReadyStopsHoldingTheSequences) {
    // Shortens the wait so that giving up takes half a second; the tear-down restores it.
    GameConfig::TIME_VIDEO_LOAD = 0.5f;
    engine::GameObject* stage = engine::GameObject::Create("stage");
    gc->mapData = stage->AddComponent<MapData>();

    // A background video whose stream answers too late: the preload gives up and hides it again.
    test::HttpTestServer server;
    test::Response late;
    // Four times the load limit, so no answer comes within it.
    late.delay = std::chrono::milliseconds(2000);
    server.Route("/late.avi", late);
    engine::GameObject* videoObject = engine::GameObject::Create("video", stage->transform());
    videoObject->SetActive(false);
    // An unusual scale and the hidden state set above let the checks after the preload show that
    // both are as they were before.
    videoObject->transform()->SetLocalScale({2, 2, 1});
    videoObject->AddComponent<StageVideoPlayer>()->url = server.BaseUrl() + "/late.avi";
    const double preload = SecondsToFinish(gc->PreloadStageVideosCor(), 5.0);
    EXPECT_NEAR(preload, 0.5, 0.1);
    EXPECT_FALSE(videoObject->activeSelf());
    EXPECT_FLOAT_EQ(videoObject->transform()->localScale().x, 2.0f);

    // An animation frozen at speed 0 would never end; one at speed 2 ends after half its clip.
    auto controller = std::make_shared<engine::anim::AnimatorController>("intro");
    controller->AddState("play", std::make_shared<engine::anim::AnimationClip>("play", 1.0f));
    for (float speed : {0.0f, 2.0f}) {
        engine::GameObject* animation = engine::GameObject::Create("animation", stage->transform());
        auto* animator = animation->AddComponent<engine::anim::Animator>();
        animator->SetController(controller);
        animator->speed = speed;
        // Both speeds end near 0.5 s for different reasons: the 1 s clip at speed 2 lasts 1 / 2 s,
        // while the frozen one has no end of its own and must be cut off by a limit.
        EXPECT_NEAR(SecondsToFinish(gc->PlayEndAnimationCor(animation), 5.0), 0.5, 0.1) << speed;
        EXPECT_FALSE(animation->activeSelf());
    }
}

} // namespace
} // namespace game
