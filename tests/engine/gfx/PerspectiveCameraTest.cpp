// The perspective camera's mapping between the world and the screen, and its rays back.

#include "engine/gfx/PerspectiveCamera.h"

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine::gfx {
namespace {

class PerspectiveCameraTest : public testsupport::EngineTest {};

TEST_F(PerspectiveCameraTest, PointsProjectWithDepthAndTheirRaysComeBackThroughThem) {
    GameObject* go = GameObject::Create("Camera");
    go->transform()->SetPosition({0, 8, -10});
    auto* camera = go->AddComponent<PerspectiveCamera>();
    camera->lookDirection = {0, -0.5f, 1};
    const float w = static_cast<float>(camera->pixelWidth()), h = static_cast<float>(camera->pixelHeight());
    // On the line of sight: the middle of the screen, at its distance.
    const Vec3 ahead = go->transform()->position() + Vec3{0, -0.5f, 1} * 10.0f;
    const Vec3 centre = camera->WorldToScreenPoint(ahead);
    EXPECT_NEAR(centre.x, w * 0.5f, 0.5f);
    EXPECT_NEAR(centre.y, h * 0.5f, 0.5f);
    EXPECT_NEAR(centre.z, Vec3(0, -0.5f, 1).Length() * 10.0f, 1e-3f);
    // Right is right and up is up; further is smaller.
    EXPECT_GT(camera->WorldToScreenPoint(ahead + Vec3{1, 0, 0}).x, centre.x);
    EXPECT_GT(camera->WorldToScreenPoint(ahead + Vec3{0, 1, 0}).y, centre.y);
    const float nearSpan = camera->WorldToScreenPoint({1, 0, 5}).x - camera->WorldToScreenPoint({-1, 0, 5}).x;
    const float farSpan =
        camera->WorldToScreenPoint({1, 0, 50}).x - camera->WorldToScreenPoint({-1, 0, 50}).x;
    EXPECT_GT(nearSpan, farSpan * 2);
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -30}).z, 0) << "behind the camera";
    for (const Vec3 world : {Vec3{3, 0, 12}, Vec3{-4, 1, 40}}) {
        const Vec3 screen = camera->WorldToScreenPoint(world);
        const Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
        const Vec3 back = ray.GetPoint((world - ray.origin).Length());
        EXPECT_NEAR(back.x, world.x, 1e-2f);
        EXPECT_NEAR(back.y, world.y, 1e-2f);
        EXPECT_NEAR(back.z, world.z, 1e-2f);
    }
}

} // namespace
} // namespace engine::gfx
