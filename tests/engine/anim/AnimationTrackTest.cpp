/*
 * Checks how the tracks of a clip turn a time into values on objects, components and active flags.
 * Most tests freeze the animator with speed 0, jump to a time with Play and run one frame, because
 * the pose is written by the step and not by Play. Objects are found by paths of names below the
 * animator's object. The last test works on a clip alone and samples it onto an object without an
 * animator.
 */
#include "AnimTestKit.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture.h"

#include <cmath>

using namespace engine;
using namespace engine::anim;
using animtest::AnimatorTest;

namespace {
// It stays in the unnamed namespace because another test file has a function of the same name and
// signature, and the two would clash when linked together.
std::shared_ptr<AnimatorController> OneState(std::shared_ptr<AnimationClip> clip) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("only", std::move(clip));
    return c;
}

void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}
} // namespace

TEST_F(AnimatorTest, TransformTracksHitTheirKeysAndBlendBetween) {
    GameObject* body = GameObject::Create("body", hero->transform());
    // The arm hangs under the body, so its track path is "body/arm", counted from the animator's
    // object.
    GameObject* arm = GameObject::Create("arm", body->transform());
    auto clip = Clip("dance", 1.0f);
    clip->AddPositionKey("", 0.25f, {1, 0, 0});
    clip->AddPositionKey("", 0.75f, {3, 2, 0});
    clip->AddScaleKey("body", 0, {1, 1, 1});
    clip->AddScaleKey("body", 0.5f, {2, 0.5f, 1});
    clip->AddRotationKey("body/arm", 0, 0);
    clip->AddRotationKey("body/arm", 1.0f, 90);
    animator->SetController(OneState(clip));

    struct Case {
        float time;
        Vec3 position, scale;
        float rotation;
    };
    // The clip lasts 1 s, so the normalized time given to Play equals seconds. Each track blends
    // between its own keys: at 0.25 the position is on its first key, while the scale is halfway
    // from 0 to 0.5 and the rotation is a quarter of 90 degrees.
    const Case cases[] = {
        {0.0f, {1, 0, 0}, {1, 1, 1}, 0},             // before the first key: the first key's value
        {0.25f, {1, 0, 0}, {1.5f, 0.75f, 1}, 22.5f}, // on a key
        {0.5f, {2, 1, 0}, {2, 0.5f, 1}, 45},         // halfway between keys
        {0.75f, {3, 2, 0}, {2, 0.5f, 1}, 67.5f},     // after the last key: the last key's value
        {1.0f, {3, 2, 0}, {2, 0.5f, 1}, 90},
        {3.0f, {3, 2, 0}, {2, 0.5f, 1}, 90}, // a clip that does not loop holds its end
    };
    for (const Case& k : cases) {
        animator->speed = 0; // Play at a time and hold it
        animator->Play("only", k.time);
        Frames(1);
        ExpectNear(hero->transform()->localPosition(), k.position, "position");
        ExpectNear(body->transform()->localScale(), k.scale, "scale");
        EXPECT_NEAR(arm->transform()->localRotation(), k.rotation, 1e-3f) << "at " << k.time;
    }

    animator->speed = 1;
    animator->Play("only");
    // Thirty frames reach 0.5 s, halfway between the position keys, where x goes from 1 to 3.
    Frames(30);
    EXPECT_NEAR(hero->transform()->localPosition().x, 2.0f, 1e-3f) << "played frames land on the same curve";
}

TEST_F(AnimatorTest, LoopingClipWrapsItsPose) {
    auto clip = Clip("spin", 0.5f, true);
    clip->AddRotationKey("", 0, 0);
    clip->AddRotationKey("", 0.5f, 180);
    animator->SetController(OneState(clip));
    animator->speed = 0;
    // Normalized time counts passes: 2.5 is two whole passes and half of a third, which is 0.25 s
    // into the clip and 90 of the 180 degrees.
    animator->Play("only", 2.5f);
    Frames(1);
    EXPECT_NEAR(hero->transform()->localRotation(), 90.0f, 1e-3f);
}

TEST_F(AnimatorTest, ActiveTrackStepsAndCanBringAnInactiveChildBack) {
    GameObject* flash = GameObject::Create("flash", hero->transform());
    // The track must find its target although the child is inactive, or nothing could switch it
    // on.
    flash->SetActive(false);
    auto clip = Clip("blink", 1.0f);
    clip->AddActiveKey("flash", 0.2f, true);
    clip->AddActiveKey("flash", 0.6f, false);
    // This key is added last but comes first in time, so the track has to order its keys by time.
    clip->AddActiveKey("flash", 0.0f, false);
    animator->SetController(OneState(clip));
    // The keys at 0.2 s and 0.6 s fall on frames 12 and 36. The checks look at the frames on
    // either side, where rounding cannot change the answer.
    Frames(11); // 0.183 s
    EXPECT_FALSE(flash->activeSelf());
    Frames(2); // 0.217 s
    EXPECT_TRUE(flash->activeSelf()) << "steps at its key, no blend";
    Frames(22); // 0.583 s
    EXPECT_TRUE(flash->activeSelf());
    Frames(2);
    EXPECT_FALSE(flash->activeSelf());
}

TEST_F(AnimatorTest, TrackTargetsAddedLaterAreFoundAndMissingOnesSkipped) {
    auto clip = Clip("wave", 1.0f, true);
    clip->AddPositionKey("hand", 0, {0, 1, 0});
    clip->AddPositionKey("nowhere/at/all", 0, {9, 9, 9});
    clip->AddScaleKey("", 0, {2, 2, 2});
    animator->SetController(OneState(clip));
    Frames(2);
    ExpectNear(hero->transform()->localScale(), {2, 2, 2}, "a missing path does not stop the others");
    // The lookup of "hand" has already failed for two frames, so a miss must not be remembered for
    // the rest of the state.
    GameObject* hand = GameObject::Create("hand", hero->transform());
    Frames(1);
    ExpectNear(hand->transform()->localPosition(), {0, 1, 0}, "a child made after the state started");
}

TEST_F(AnimatorTest, SpriteColourAndAlphaTracksDriveRenderersAndColourTargets) {
    GameObject* body = GameObject::Create("body", hero->transform());
    auto* renderer = body->AddComponent<gfx::SpriteRenderer>();
    auto* image = body->AddComponent<animtest::Tinted>();
    auto* ownImage = hero->AddComponent<animtest::Tinted>();
    auto texture = gfx::Texture::Solid(8, 4, Color::White(), "frames");
    const gfx::Sprite left = gfx::Sprite::Create(texture, {0, 0, 4, 4});
    // Both sprites share one texture and differ only in their rectangle, so the comparison has to
    // look at more than the texture.
    const gfx::Sprite right = gfx::Sprite::Create(texture, {4, 0, 4, 4});

    auto clip = Clip("glow", 1.0f);
    clip->AddSpriteKey("body", 0, left);
    clip->AddSpriteKey("body", 0.5f, right);
    // One colour track drives both the renderer and the colour target on the same object. A
    // quarter of the way, red has dropped to 0.75, blue has risen to 0.25 and alpha has dropped to
    // 0.75.
    clip->AddColorKey("body", 0, Color(1, 0, 0, 1));
    clip->AddColorKey("body", 1.0f, Color(0, 0, 1, 0));
    clip->AddAlphaKey("", 0, 1);
    clip->AddAlphaKey("", 1.0f, 0.5f);
    animator->SetController(OneState(clip));
    animator->speed = 0;

    animator->Play("only", 0.25f);
    Frames(1);
    EXPECT_TRUE(renderer->sprite == left);
    EXPECT_EQ(renderer->color, Color(0.75f, 0, 0.25f, 0.75f));
    EXPECT_EQ(image->color, Color(0.75f, 0, 0.25f, 0.75f));
    // A quarter of the way from 1 to 0.5 is 0.875.
    EXPECT_FLOAT_EQ(ownImage->color.a, 0.875f);
    EXPECT_EQ(ownImage->color.r, 1.0f) << "an alpha track keeps the colour";

    animator->Play("only", 0.5f);
    Frames(1);
    EXPECT_TRUE(renderer->sprite == right) << "the sprite steps at its key";
}

TEST_F(AnimatorTest, ClipRefusesBadTimesAndSamplesOutsideAnAnimator) {
    AnimationClip clip("c", -1.0f);
    EXPECT_FLOAT_EQ(clip.length(), 0.0f);
    // The length has to be set before events are added, since an event beyond the end is refused.
    clip.SetLength(1.0f);
    EXPECT_FALSE(clip.AddPositionKey("", -0.1f, {}));
    // Comparing NaN with anything gives false, so a test for times below zero would not catch it.
    EXPECT_FALSE(clip.AddPositionKey("", std::nanf(""), {}));
    EXPECT_FALSE(clip.AddEvent(1.5f, "late"));
    EXPECT_TRUE(clip.AddEvent(1.0f, "end"));
    EXPECT_TRUE(clip.tracks().empty()) << "a refused key makes no track";
    clip.AddPositionKey("", 0, {0, 0, 0});
    clip.AddPositionKey("", 1, {4, 0, 0});
    clip.AddPositionKey("", 0, {2, 0, 0}); // same path and property: same track
    ASSERT_EQ(clip.tracks().size(), 1u);
    EXPECT_EQ(clip.tracks()[0].vectorKeys.size(), 3u);

    GameObject* go = GameObject::Create("go");
    // The keys at time 0 are x = 0 and then x = 2, and the later one is where the blend starts:
    // halfway from 2 to 4 is 3. In the other order the result would be 2.
    clip.SampleAnimation(go, 0.5f);
    EXPECT_NEAR(go->transform()->localPosition().x, 3.0f, 1e-4f) << "equal-time keys keep their order";
    // Nothing is checked afterwards; the call only has to return without a crash.
    clip.SampleAnimation(nullptr, 0.5f);
}
