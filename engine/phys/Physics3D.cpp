/*
 * Passes each query straight to the one CollisionWorld, which is created on the first call. No
 * state is kept here, so argument checks, layer filtering and the handling of colliders already in
 * `out` are the world's.
 */
#include "engine/phys/Physics3D.h"

#include "engine/phys/CollisionWorld.h"

namespace engine::phys {

bool Physics3D::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, RaycastHit& hit) {
    return CollisionWorld::Instance().Raycast(ray, maxDistance, layerMask, hit);
}

// Without a list the world counts no further than the first overlapping collider.
bool Physics3D::CheckSphere(Vec3 center, float radius, std::uint32_t layerMask) {
    return CollisionWorld::Instance().OverlapSphere(center, radius, layerMask, nullptr) > 0;
}

int Physics3D::OverlapSphere(Vec3 center, float radius, std::uint32_t layerMask,
                             std::vector<Collider3D*>& out) {
    return CollisionWorld::Instance().OverlapSphere(center, radius, layerMask, &out);
}

int Physics3D::OverlapBox(Vec3 center, Vec3 halfExtents, std::uint32_t layerMask,
                          std::vector<Collider3D*>& out) {
    return CollisionWorld::Instance().OverlapBox(center, halfExtents, layerMask, &out);
}

int Physics3D::ColliderCount() {
    return CollisionWorld::Instance().Count();
}

} // namespace engine::phys
