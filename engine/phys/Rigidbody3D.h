#pragma once
// Motion of a game object in 3D without a dynamics world: a kinematic body is moved by its owner
// and only reports where it is; a free body falls under gravity from its velocity at each fixed
// step. Collisions do not stop it: the game asks the collision queries where it needs to.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::phys {

/// A body that either follows its object (kinematic) or flies by its velocity.
class Rigidbody3D : public Component {
public:
    ENGINE_COMPONENT(Rigidbody3D)

    bool isKinematic = true;
    bool useGravity = true;
    Vec3 velocity{}; ///< world units per second, used while not kinematic
    Vec3 gravity{0, -9.81f, 0};

    /// One fixed step of a free body.
    void FixedUpdate() override;
};

} // namespace engine::phys
