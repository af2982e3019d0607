// The 3D collision queries: boxes and spheres where their objects stand, rays and overlaps filtered
// by named layers, colliders gone while disabled.

#include "engine/phys/Physics3D.h"

#include "engine/core/GameObject.h"
#include "engine/phys/Collider3D.h"
#include "engine/phys/PhysicsLayers.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine::phys {
namespace {

// Queries here run with no frame advanced in between, so each one has to answer from the
// transforms and enabled flags as they are at that moment.
class Physics3DTest : public testsupport::EngineTest {
protected:
    // Names the object after its layer and looks the layer number up by the same name, so a mask
    // from GetMask with that name selects the box. The size is the full extent, centred on the
    // position: height 0.1 at y -0.5 puts the top at -0.45.
    Collider3D* BoxAt(const char* layer, Vec3 at, Vec3 size) {
        GameObject* go = GameObject::Create(layer);
        go->layer = PhysicsLayers::NameToLayer(layer);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<Collider3D>();
        box->size = size;
        return box;
    }
};

TEST_F(Physics3DTest, RaysAndOverlapsFindOnlyTheLayersAskedForWhereTheObjectsStand) {
    Collider3D* ground = BoxAt("Ground", {0, -0.5f, 0}, {100, 0.1f, 100});
    Collider3D* platform = BoxAt("Platform", {2, 0, 10}, {1.8f, 0.2f, 1.8f});
    const std::uint32_t groundMask = PhysicsLayers::GetMask({"Ground"});
    const std::uint32_t platformMask = PhysicsLayers::GetMask({"Platform"});
    EXPECT_NE(groundMask, platformMask);

    RaycastHit hit;
    const Ray down{{2, 5, 10}, {0, -1, 0}};
    ASSERT_TRUE(Physics3D::Raycast(down, 100, groundMask, hit));
    EXPECT_EQ(hit.collider, ground) << "the platform on the way is on another layer";
    EXPECT_NEAR(hit.point.y, -0.45f, 1e-3f);
    ASSERT_TRUE(Physics3D::Raycast(down, 100, groundMask | platformMask, hit));
    EXPECT_EQ(hit.collider, platform);
    // The ground's top lies 5.45 below the ray's start, so a length of 4 stops short where 100
    // reached it.
    EXPECT_FALSE(Physics3D::Raycast(down, 4, groundMask, hit)) << "beyond the ray's length";

    std::vector<Collider3D*> found;
    EXPECT_EQ(Physics3D::OverlapSphere({2.5f, 0.1f, 10}, 0.5f, platformMask, found), 1);
    EXPECT_EQ(found.front(), platform);
    // The platform spans x 1.1 to 2.9, and the sphere's near side is at 3.5.
    EXPECT_FALSE(Physics3D::CheckSphere({4.0f, 0.1f, 10}, 0.5f, platformMask)) << "0.6 past its edge";
    // Moved and then disabled: found where it went, then not at all.
    platform->transform()->SetPosition({4, 0, 10});
    EXPECT_TRUE(Physics3D::CheckSphere({4.0f, 0.1f, 10}, 0.5f, platformMask));
    platform->SetEnabled(false);
    EXPECT_FALSE(Physics3D::CheckSphere({4.0f, 0.1f, 10}, 0.5f, platformMask));
}

} // namespace
} // namespace engine::phys
