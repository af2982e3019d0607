/*
 * Moves a free body by semi-implicit Euler: gravity changes the velocity first, and the new
 * velocity moves the object.
 */
#include "engine/phys/Rigidbody3D.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace engine::phys {

void Rigidbody3D::FixedUpdate() {
    if (isKinematic) return;
    const float dt = Time::fixedDeltaTime();
    if (useGravity) velocity += gravity * dt;
    transform()->SetPosition(transform()->position() + velocity * dt);
}

} // namespace engine::phys
