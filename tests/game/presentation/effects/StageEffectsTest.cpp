/*
 * Runs small stage effects on bare game objects: shake, touch splash, pooled ring, random display,
 * loops, overlap detection, mode conditions, bounded movement and timed destruction. Most tests
 * wire up components by hand, step the engine with Frames and read the resulting state, so a check
 * placed before enough frames would see the old state. Three table tests call static functions
 * directly and need no engine. Timed checks sit some frames before and after the expected moment
 * instead of on it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture.h"
#include "game/core/objects/DoTrigger.h"
#include "game/core/objects/SceneObjectPool.h"
#include "game/presentation/TouchEffect.h"
#include "game/presentation/effects/CameraShake.h"
#include "game/presentation/effects/ColliderDetector.h"
#include "game/presentation/effects/ECdestroyMe.h"
#include "game/presentation/effects/MotionLoops.h"
#include "game/presentation/effects/ObjectEnableManager.h"
#include "game/presentation/effects/PlayerMoveController.h"
#include "game/presentation/effects/RandomEnable.h"
#include "game/presentation/effects/RoundRingEffect.h"
#include "game/songs/LevelController.h"
#include "support/EngineFixture.h"

#include <cmath>

using namespace engine;
using namespace game;

namespace {

// Stands in for a real trigger and counts its calls, so a test can tell one firing from none or
// from several.
class CountingTrigger : public DoTrigger {
public:
    ENGINE_COMPONENT(CountingTrigger)
    int fired = 0;
    void Trigger() override { ++fired; }
};

class StageEffectsTest : public testsupport::EngineTest {
protected:
    // The shake values are static and shared by the shake components, so a spent or running shake
    // would carry over into the next test unless they were set back here.
    void TearDown() override {
        ECCameraShake::shakeDuration = 0;
        ECCameraShake::shakeAmount = 0.7f;
        EngineTest::TearDown();
    }
    // The sprite gives the object an extent for the overlap tests and a color whose alpha the ring
    // fades. The overlap tests rely on two squares 0.5 apart touching and two squares 5 apart
    // staying clear.
    static GameObject* Square(const char* name, Vec3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<gfx::SpriteRenderer>()->sprite =
            gfx::Sprite::FromTexture(gfx::Texture::Solid(100, 100, Color::White()));
        return go;
    }
};

TEST_F(StageEffectsTest, ShakeStaysWithinTheAmountThenRestsWhereItWasEnabled) {
    GameObject* stage = GameObject::Create("stage");
    // A rest position away from the origin shows that the shake is an offset from where the stage
    // stood, and that the stage returns there and not to zero.
    stage->transform()->SetLocalPosition({2, 1, 0});
    stage->AddComponent<ECCameraShake>();
    auto* caller = stage->AddComponent<ECCameraShakeCaller>();
    caller->ProjectileShakeDuration = 0.5f;
    caller->ProjectileShakeAmount = 0.3f;
    bool moved = false;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        const Vec3 d = stage->transform()->localPosition() - Vec3{2, 1, 0};
        EXPECT_LE(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), 0.3f + 1e-4f);
        // One displaced frame out of ten is enough, because a single frame's offset may happen to
        // be tiny.
        moved = moved || d.x != 0 || d.y != 0;
    }
    EXPECT_TRUE(moved);
    // The amount fades at one unit a second, so after 0.3 s both shared values are spent.
    Frames(20);
    EXPECT_EQ(ECCameraShake::shakeDuration, 0.0f);
    EXPECT_EQ(ECCameraShake::shakeAmount, 0.0f);
    EXPECT_EQ(stage->transform()->localPosition(), (Vec3{2, 1, 0}));
}

TEST(TouchEffectTriggers, LaneAndVariantPickTheTrigger) {
    struct Case {
        int lane, count, variant, expected;
    };
    // Lanes wrap at four: 5 becomes 1 and -1 becomes 3. Variant 1 moves on by four, so lane 2 of 8
    // gives 2 + 4 = 6. An index past the list gives -1, as lane 3 of 3 does, and so does an empty
    // list.
    const Case cases[] = {
        {0, 4, 0, 0}, {3, 4, 0, 3}, {3, 3, 0, -1}, {2, 3, 0, 2},  {2, 8, 1, 6},
        {2, 8, 0, 2}, {5, 4, 0, 1}, {-1, 4, 0, 3}, {0, 0, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TouchEffect::TriggerIndex(c.lane, c.count, c.variant), c.expected)
            << "lane " << c.lane << " of " << c.count << " variant " << c.variant;
}

TEST_F(StageEffectsTest, TouchSplashFiresItsLanesTriggerOnly) {
    GameObject* go = GameObject::Create("splash");
    auto* effect = go->AddComponent<TouchEffect>();
    std::vector<CountingTrigger*> triggers;
    for (int i = 0; i < 3; ++i) {
        triggers.push_back(GameObject::Create("t")->AddComponent<CountingTrigger>());
        effect->listTrigger.emplace_back(triggers.back());
    }
    effect->Play(1);
    // Index 3 is past the three triggers and must be ignored; wrapping it round would fire the
    // first one.
    effect->Play(3); // no fourth trigger
    EXPECT_EQ(triggers[0]->fired, 0);
    EXPECT_EQ(triggers[1]->fired, 1);
    EXPECT_EQ(triggers[2]->fired, 0);
}

TEST_F(StageEffectsTest, RingGrowsFadesAndGoesBackToItsPool) {
    GameObject* templ = Square("ring", {0, 0, 0});
    templ->AddComponent<RoundRingEffect>()->time_ = 0.5f;
    // The template is switched off before it is pooled, so that it does not play the effect itself
    // while the pooled ring runs.
    templ->SetActive(false);
    SceneObjectPool pool;
    pool.InstantiateIntoPool(templ, nullptr);
    GameObject* ring = pool.GetPooledObject();
    ASSERT_NE(ring, nullptr);
    ring->GetComponent<RoundRingEffect>()->Init(&pool, Color(1, 0, 0, 1));
    // About a quarter second at 60 frames a second, half of the ring's 0.5 s: it is still showing,
    // but has already grown and faded visibly.
    Frames(15);
    EXPECT_TRUE(ring->activeSelf());
    EXPECT_GT(ring->transform()->localScale().x, 2.0f);
    EXPECT_LT(ring->GetComponent<gfx::SpriteRenderer>()->color.a, 0.75f);
    Frames(20);
    EXPECT_FALSE(ring->activeSelf());
    // Exactly one free object: the ring came back, and was not handed in twice.
    EXPECT_EQ(pool.freeObjects().size(), 1u);
}

TEST_F(StageEffectsTest, RandomEnableShowsExactlyOneAndGuardsShortLists) {
    auto* chooser = GameObject::Create("chooser")->AddComponent<RandomEnable>();
    chooser->RandomEnableObject(); // no objects: nothing happens
    chooser->RandomEnableObjectDelay();
    GameObject* only = GameObject::Create("only");
    only->SetActive(false);
    chooser->objects = {only};
    for (int i = 0; i < 3; ++i) {
        // Hidden again before each pick, so that the check proves this call showed it and not an
        // earlier one.
        only->SetActive(false);
        chooser->RandomEnableObject();
        EXPECT_TRUE(only->activeSelf());
    }
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    chooser->objects = {a, b};
    for (int i = 0; i < 10; ++i) {
        chooser->RandomEnableObject();
        // Two flags that differ mean exactly one object is shown, whichever was picked, so the
        // test needs no fixed random seed.
        EXPECT_NE(a->activeSelf(), b->activeSelf());
    }
    // No delay listed for the pick: it shows at once.
    a->SetActive(false);
    b->SetActive(false);
    chooser->RandomEnableObjectDelay();
    EXPECT_NE(a->activeSelf(), b->activeSelf());
    // A delayed pick keeps its state until its time, the others are hidden at once.
    GameObject* late = GameObject::Create("late");
    late->SetActive(false);
    chooser->objects = {late};
    chooser->timeDelays = {0.5f};
    chooser->RandomEnableObjectDelay();
    // 20 frames are about 0.33 s, short of the 0.5 s delay; the 15 that follow bring it to about
    // 0.58 s.
    Frames(20);
    EXPECT_FALSE(late->activeSelf());
    Frames(15);
    EXPECT_TRUE(late->activeSelf());
}

TEST(MovingLoopSway, XFollowsTheCosineBetweenMinusAndPlusRange) {
    struct Case {
        double time;
        float phase, speed, range, x;
    };
    const float pi = 3.14159265f;
    // x is range × cos((time + phase) × speed). For time pi/2 and speed 2 the cosine of pi gives
    // -3. The row with phase pi/4 gives 0 because the phase is multiplied by the speed too; added
    // afterwards it would give about 0.71.
    const Case cases[] = {
        {0, 0, 2, 3, 3},      {pi / 2, 0, 2, 3, -3}, {pi / 4, 0, 2, 3, 0},
        {0, pi / 4, 2, 1, 0}, {pi, 0, -1, 2, -2},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MovingLoop::XAt(c.time, c.phase, c.speed, c.range), c.x, 1e-4f) << "t " << c.time;
}

TEST_F(StageEffectsTest, RotationLoopTurnsAFullTurnPerLoopFromItsOwnAngle) {
    GameObject* go = GameObject::Create("turning");
    go->transform()->SetLocalRotation(30);
    go->AddComponent<RotationLoop>()->timePerLoop = 1.0f;
    // Half a loop at 60 frames a second is 30 frames, or 180 degrees on top of the starting 30. A
    // frame turns 6 degrees, so the tolerance of 8 covers one frame more or less.
    Frames(31);
    EXPECT_NEAR(go->transform()->localRotation(), 30 + 180, 8.0f);
}

// a and b list each other's IDs, so both sides should fire. The stranger lies on a from the start
// with an ID that nobody lists, and the plain square has no detector; neither may count as a hit.
TEST_F(StageEffectsTest, DetectorsFireOnceWhenAnOverlapStartsAndIgnoreOthers) {
    GameObject* a = Square("a", {0, 0, 0});
    GameObject* b = Square("b", {5, 0, 0});
    GameObject* stranger = Square("stranger", {0, 0, 0});
    auto* da = a->AddComponent<ColliderDetector>();
    auto* db = b->AddComponent<ColliderDetector>();
    auto* ds = stranger->AddComponent<ColliderDetector>();
    da->myID = "a";
    db->myID = "b";
    ds->myID = "x";
    da->otherIDs = {"b"};
    db->otherIDs = {"a"};
    auto* ta = a->AddComponent<CountingTrigger>();
    auto* tb = b->AddComponent<CountingTrigger>();
    da->triggers = {ta};
    db->triggers = {tb};
    GameObject* plain = Square("plain", {0, 0, 0}); // no detector at all
    (void)plain;
    Frames(3);
    EXPECT_EQ(ta->fired, 0);
    b->transform()->SetPosition({0.5f, 0, 0});
    // The overlap lasts several frames, yet the count stays at 1: the start of the contact fires,
    // not its duration.
    Frames(5);
    EXPECT_EQ(ta->fired, 1);
    EXPECT_EQ(tb->fired, 1);
    // Moving apart ends the contact and arms the detectors again, so the next approach brings both
    // counts to 2.
    b->transform()->SetPosition({5, 0, 0});
    Frames(3);
    b->transform()->SetPosition({0.2f, 0, 0});
    Frames(3);
    EXPECT_EQ(ta->fired, 2);
    EXPECT_EQ(tb->fired, 2);
}

TEST_F(StageEffectsTest, EnableManagerKeepsItsObjectByTheGameMode) {
    struct Case {
        GameMode playing;
        bool notInMode;
        bool active;
    };
    // The condition lists StoryMode alone, and notInMode reverses the match. Story mode with the
    // flag set hides the object, free play with it set keeps it; without the flag, story mode
    // keeps it and a challenge hides it.
    const Case cases[] = {
        {GameMode::StoryMode, true, false},
        {GameMode::FreePlay, true, true},
        {GameMode::StoryMode, false, true},
        {GameMode::Challenge, false, false},
    };
    LevelController* level = LevelController::Instance();
    for (const Case& c : cases) {
        // The mode has to be set before the frame in which the manager evaluates its conditions.
        level->gameMode = c.playing;
        GameObject* go = GameObject::Create("decoration");
        auto* manager = go->AddComponent<ObjectEnableManager>();
        auto* condition = go->AddComponent<ObjectEnableByGameModeCondition>();
        condition->gameModes = {GameMode::StoryMode};
        condition->notInMode = c.notInMode;
        manager->objectEnables = {condition};
        Frames(1);
        EXPECT_EQ(go->activeSelf(), c.active) << static_cast<int>(c.playing) << " notInMode " << c.notInMode;
    }
    // A manager without conditions has nothing to object to, so its object stays on.
    GameObject* bare = GameObject::Create("bare");
    bare->AddComponent<ObjectEnableManager>();
    Frames(1);
    EXPECT_TRUE(bare->activeSelf());
}

TEST(PlayerMoveDirection, LargerComponentBecomesOne) {
    struct Case {
        float h, v;
        Vec3 expected;
    };
    // Both components are divided by the larger absolute value, which keeps signs and proportion:
    // (-0.2, 0.4) over 0.4 is (-0.5, 1). A centered stick stays at zero instead of dividing by
    // zero.
    const Case cases[] = {
        {0.5f, 0.25f, {1, 0.5f, 0}}, {-0.2f, 0.4f, {-0.5f, 1, 0}}, {0, 0, {0, 0, 0}},
        {-1, -1, {-1, -1, 0}},       {0, -0.3f, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        const Vec3 d = PlayerMoveController::DirectionOf(c.h, c.v);
        EXPECT_NEAR(d.x, c.expected.x, 1e-5f) << c.h << "," << c.v;
        EXPECT_NEAR(d.y, c.expected.y, 1e-5f) << c.h << "," << c.v;
    }
}

TEST_F(StageEffectsTest, PlayerNeverLeavesTheCornersRectangle) {
    GameObject* player = GameObject::Create("player");
    GameObject* lo = GameObject::Create("lo");
    GameObject* hi = GameObject::Create("hi");
    lo->transform()->SetPosition({-2, -1, 0});
    hi->transform()->SetPosition({2, 1, 0});
    auto* stick = GameObject::Create("stick")->AddComponent<VirtualJoystick>();
    auto* mover = GameObject::Create("mover")->AddComponent<PlayerMoveController>();
    mover->inputControl = stick;
    mover->target = player;
    mover->boundaryTransform1 = lo;
    mover->boundaryTransform2 = hi;
    stick->Horizontal = 1;
    stick->Vertical = 1;
    // Five frames at the default speed are enough to hit the limit, and the player then stands
    // exactly on the corner. The second push has y at half strength and must still reach -1 in the
    // same time.
    Frames(5);
    EXPECT_EQ(player->transform()->position(), (Vec3{2, 1, 0}));
    stick->Horizontal = -1;
    stick->Vertical = -0.5f;
    Frames(5);
    EXPECT_EQ(player->transform()->position(), (Vec3{-2, -1, 0}));
}

TEST_F(StageEffectsTest, DestroysItselfOnceItsTimeIsUp) {
    GameObject* go = GameObject::Create("spent");
    go->AddComponent<ECdestroyMe>()->deathtimer = 0.5f;
    // The Ref turns false once the object is destroyed, whereas the raw pointer could no longer be
    // used to ask.
    Ref<GameObject> ref(go);
    Frames(25);
    EXPECT_TRUE(ref);
    Frames(10);
    EXPECT_FALSE(ref);
}

} // namespace
