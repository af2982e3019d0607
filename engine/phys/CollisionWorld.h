#pragma once
// The engine's one Bullet collision world (inside the engine only; game code uses Physics3D). It
// holds a collision object per enabled Collider3D and moves each to its collider's place before a
// query reads it.

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/phys/Physics3D.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::phys {

class Collider3D;

/// The collision world of the run.
class CollisionWorld {
public:
    static CollisionWorld& Instance();
    ~CollisionWorld();

    void Add(Collider3D* collider);
    void Remove(Collider3D* collider);
    int Count() const;

    bool Raycast(const Ray& ray, float maxDistance, std::uint32_t mask, RaycastHit& hit);
    int OverlapSphere(Vec3 center, float radius, std::uint32_t mask, std::vector<Collider3D*>* out);
    int OverlapBox(Vec3 center, Vec3 halfExtents, std::uint32_t mask, std::vector<Collider3D*>* out);

private:
    CollisionWorld();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine::phys
