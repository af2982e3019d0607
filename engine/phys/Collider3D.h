#pragma once
// A 3D collision shape on a game object: a box or a sphere around the object's position (plus
// `center`), scaled by its world scale. While it is enabled it stands in the collision world on its
// object's layer, where Physics3D's queries find it. It has no dynamics of its own; a Rigidbody3D
// moves its object.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::phys {

/// The shape of a collider.
enum class ColliderShape { BOX, SPHERE };

/// A box or sphere collider.
class Collider3D : public Component {
public:
    ENGINE_COMPONENT(Collider3D)

    ColliderShape shape = ColliderShape::BOX;
    Vec3 center{};          ///< from the object's position, in its scaled units
    Vec3 size{1, 1, 1};     ///< the box's edges at scale 1
    float radius = 0.5f;    ///< the sphere's radius at scale 1 (the largest scale axis applies)
    bool isTrigger = false; ///< marks a pickup zone for the game; the queries find it all the same

    /// The shape's centre in the world.
    Vec3 WorldCenter() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine::phys
