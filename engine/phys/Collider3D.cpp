/*
 * Keeps the collider registered with the collision world while it is enabled.
 */
#include "engine/phys/Collider3D.h"

#include "engine/core/Transform.h"
#include "engine/phys/CollisionWorld.h"

namespace engine::phys {

// The offset is scaled but not rotated: position 10, center 1 and scale 2 give 12 on that axis.
Vec3 Collider3D::WorldCenter() const {
    const Vec3 scale = transform()->lossyScale();
    return transform()->position() + Vec3{center.x * scale.x, center.y * scale.y, center.z * scale.z};
}

void Collider3D::OnEnable() {
    CollisionWorld::Instance().Add(this);
}

void Collider3D::OnDisable() {
    CollisionWorld::Instance().Remove(this);
}

} // namespace engine::phys
