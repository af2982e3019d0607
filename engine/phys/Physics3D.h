#pragma once
// The 3D collision queries over the enabled Collider3Ds: ray casts and sphere and box overlaps,
// each filtered by a mask of the colliders' layers. They read the colliders where their objects
// stand at the moment of the query. Behind them is Bullet's collision world (no dynamics world):
// its broadphase keeps the queries cheap however many platforms a track recycles.

#include "engine/core/Math.h"
#include "engine/core/Ray.h"

#include <cstdint>
#include <vector>

namespace engine::phys {

class Collider3D;

/// What a ray cast hit first.
struct RaycastHit {
    Collider3D* collider = nullptr;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

/// The collision queries.
class Physics3D {
public:
    /// The nearest collider of the mask along the ray within `maxDistance`; false when none.
    static bool Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, RaycastHit& hit);
    /// True when a collider of the mask overlaps the sphere.
    static bool CheckSphere(Vec3 center, float radius, std::uint32_t layerMask);
    /// The colliders of the mask that overlap the sphere, appended to `out` (each once); their
    /// number.
    static int OverlapSphere(Vec3 center, float radius, std::uint32_t layerMask,
                             std::vector<Collider3D*>& out);
    /// The colliders of the mask that overlap the box (centre and half edges, not turned).
    static int OverlapBox(Vec3 center, Vec3 halfExtents, std::uint32_t layerMask,
                          std::vector<Collider3D*>& out);
    /// Enabled colliders in the world (for checks).
    static int ColliderCount();
};

} // namespace engine::phys
