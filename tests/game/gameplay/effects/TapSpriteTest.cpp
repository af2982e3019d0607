/*
 * Drives an on-screen sprite with scripted touches and checks when it counts as pressed, which
 * finger holds it and how often its tap events fire; a separate table checks how the health bar
 * picks its shown value. The fixture puts a camera and one sprite at the world origin and counts
 * the events in two counters. Each touch test queues its script by frame number, plays it, then
 * advances frames and reads the state between steps. The health bar cases need no scene, as they
 * call a static function.
 */
#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture.h"
#include "engine/input/ScriptedInput.h"
#include "game/gameplay/effects/HealthBarAnimation.h"
#include "game/gameplay/effects/OnTapSprite.h"
#include "support/EngineFixture.h"

#include <memory>

using namespace engine;
using engine::input::ScriptedInput;
using game::HealthBarAnimation;
using game::OnTapSprite;

namespace {

class TapSpriteTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        // The orthographic size is half the view height, so 19.2 units fill 1920 pixels. At()
        // relies on this ratio and on the screen centre at (540, 960); change them together.
        cam->AddComponent<gfx::Camera>()->orthographicSize = 9.6f; // 100 px a unit
        GameObject* go = GameObject::Create("lantern");
        go->AddComponent<gfx::SpriteRenderer>()->sprite =
            gfx::Sprite::FromTexture(gfx::Texture::Solid(100, 100, Color::White()));
        sprite = go->AddComponent<OnTapSprite>();
        sprite->onTap.AddListener([this] { ++downs; });
        sprite->onTapUp.AddListener([this] { ++ups; });
    }
    // Screen pixels of a world point, for the camera above.
    static Vec2 At(float x, float y) { return {540 + x * 100, 960 + y * 100}; }
    OnTapSprite* sprite = nullptr;
    int downs = 0, ups = 0;
};

// The finger lands at frame 1, leaves at frame 4 and returns at frame 7 without lifting. Leaving
// already counts as the release, so neither the return nor the real lift at frame 9 may raise a
// counter again.
TEST_F(TapSpriteTest, SlidingOffReleasesAndSlidingBackDoesNotPressAgain) {
    auto script = std::make_shared<ScriptedInput>();
    script->Down(ScriptedInput::When::Frame(1), 0, At(0, 0))
        .Move(ScriptedInput::When::Frame(4), 0, At(2, 0))
        .Move(ScriptedInput::When::Frame(7), 0, At(0.1f, 0))
        .Up(ScriptedInput::When::Frame(9), 0, At(0.1f, 0));
    script->Play();
    Frames(3);
    EXPECT_TRUE(sprite->isPressed);
    EXPECT_EQ(downs, 1);
    Frames(3);
    EXPECT_FALSE(sprite->isPressed);
    // An index of -1 means that no finger holds the sprite.
    EXPECT_EQ(sprite->pressTouchIndex, -1);
    EXPECT_EQ(ups, 1);
    Frames(6);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

// Finger 0 lands three units away and finger 1 lands on the sprite. Lifting finger 0 must change
// nothing, because the sprite answers only to the finger stored in pressTouchIndex, here 1.
TEST_F(TapSpriteTest, ATouchBesideItOrASecondFingerDoesNotPressOrRelease) {
    auto script = std::make_shared<ScriptedInput>();
    script->Down(ScriptedInput::When::Frame(1), 0, At(3, 3))
        .Down(ScriptedInput::When::Frame(2), 1, At(0, 0))
        .Up(ScriptedInput::When::Frame(4), 0, At(3, 3));
    script->Play();
    Frames(6);
    EXPECT_TRUE(sprite->isPressed);
    EXPECT_EQ(sprite->pressTouchIndex, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 0);
}

TEST_F(TapSpriteTest, HidingAPressedSpriteReleasesIt) {
    auto script = std::make_shared<ScriptedInput>();
    script->Down(ScriptedInput::When::Frame(1), 0, At(0, 0));
    script->Play();
    Frames(3);
    ASSERT_TRUE(sprite->isPressed);
    // No frame runs between the disabling and the checks, so the release and its event must happen
    // inside this call.
    sprite->SetEnabled(false);
    EXPECT_FALSE(sprite->isPressed);
    EXPECT_EQ(ups, 1);
}

TEST(HealthGauge, ShownValueFollowsTheSwitches) {
    struct Case {
        float shown, v;
        bool up, down;
        float expected;
    };
    // A shown value of -1 stands for nothing shown yet, so 0.4 is taken even with both switches
    // off. In the last case the drop from 0.6 to 0.59995 is too small to move the bar, although
    // downward changes are allowed.
    const Case cases[] = {
        {-1, 0.4f, false, false, 0.4f}, // the first value is always taken
        {0.4f, 0.6f, true, true, 0.6f},  {0.4f, 0.6f, false, true, 0.4f},
        {0.6f, 0.3f, true, false, 0.6f}, // never back down without runWhenDescrease
        {0.6f, 0.3f, true, true, 0.3f},  {0.6f, 0.59995f, true, true, 0.6f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(HealthBarAnimation::NextShown(c.shown, c.v, c.up, c.down), c.expected)
            << c.shown << " -> " << c.v;
}

} // namespace
