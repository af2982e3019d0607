/*
 * Tests the orthographic camera's conversions between world and screen, the choice of the main
 * camera and the change to landscape. Screen points are in pixels from the bottom left corner,
 * with the distance in front of the camera as z.
 */
#include "GfxFixture.h"
#include "engine/gfx/Window.h"

#include <SDL.h>

using namespace engine;
using namespace engine::gfx;

namespace {
class CameraTest : public gfxtest::GfxTest {};
} // namespace

TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWays) {
    Camera* cam = MakeCamera();
    // The origin lies 10 units in front of a camera at z -10, in the middle of 1080 x 1920.
    EXPECT_EQ(cam->WorldToScreenPoint({0, 0, 0}), (Vec3{540, 960, 10}));
    Vec3 corner = cam->ScreenToWorldPoint({0, 0, 10});
    // At 100 pixels per unit, 540 pixels left of the centre is -5.4 and 960 below it is -9.6.
    EXPECT_NEAR(corner.x, -5.4f, 1e-4f);
    EXPECT_NEAR(corner.y, -9.6f, 1e-4f);
    EXPECT_NEAR(corner.z, 0, 1e-4f);
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 1920.0f);

    struct Case {
        Vec3 position;
        float size;
        Vec3 world;
    };
    const Case cases[] = {
        {{0, 0, -10}, 5, {1.25f, -3.5f, 0}},
        {{12.5f, -4, -10}, 3.5f, {10, -2, 4}},
        {{-100, 250, -1}, 10, {-103.3f, 255.1f, 7}},
    };
    for (const auto& c : cases) {
        cam->transform()->SetPosition(c.position);
        cam->orthographicSize = c.size;
        Vec3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(c.world));
        EXPECT_NEAR(back.x, c.world.x, 1e-3f);
        EXPECT_NEAR(back.y, c.world.y, 1e-3f);
        EXPECT_NEAR(back.z, c.world.z, 1e-3f);
        // The top edge of the screen is the size above the camera.
        EXPECT_NEAR(cam->ScreenToWorldPoint({540, 1920, 0}).y, c.position.y + c.size, 1e-3f);
    }
}

TEST_F(CameraTest, LandscapeWidensTheViewAndMainPrefersTheTaggedCamera) {
    auto* other = GameObject::Create("other")->AddComponent<Camera>();
    other->depth = -5;
    EXPECT_EQ(Camera::main(), other); // nothing tagged: the lowest depth
    Camera* cam = MakeCamera();
    EXPECT_EQ(Camera::main(), cam);
    // A disabled camera is passed over even though it carries the tag.
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), other);
    cam->SetEnabled(true);

    Window::Instance().SetOrientation(ScreenOrientation::LANDSCAPE_LEFT);
    EXPECT_EQ(cam->pixelWidth(), 1920);
    EXPECT_FLOAT_EQ(cam->aspect(), 1920.0f / 1080.0f);
    // The size stays half the view's height, so the height remains 19.2 units and the width grows
    // to about 34.13.
    EXPECT_NEAR(cam->ViewRect().width, 2 * 9.6f * 1920.0f / 1080.0f, 1e-3f);
    // The off-screen frame follows the new size.
    Frames(1);
    ASSERT_NE(Capture::LastFrame(), nullptr);
    EXPECT_EQ(Capture::LastFrame()->w, 1920);
}
