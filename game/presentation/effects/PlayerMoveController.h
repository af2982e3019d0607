#pragma once
// Moves a player object with an on-screen stick inside a rectangle. The engine has no stick
// widget: `inputControl` is a plain holder of the stick's two values, set by whatever reads the
// player's input.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

/// The stick's deflection, each axis in [-1, 1].
class VirtualJoystick : public engine::Component {
public:
    ENGINE_COMPONENT(VirtualJoystick)

    float Horizontal = 0.0f;
    float Vertical = 0.0f;
};

/// Moves `target` by the stick each frame, kept between the two corners.
class PlayerMoveController : public engine::Component {
public:
    ENGINE_COMPONENT(PlayerMoveController)

    engine::Ref<VirtualJoystick> inputControl;
    engine::Ref<engine::GameObject> target;
    float moveSpeed = 5.0f;
    bool canMove = true;
    /// The lower-left and upper-right corners of the allowed area.
    engine::Ref<engine::GameObject> boundaryTransform1, boundaryTransform2;

    /// The stick's direction scaled so its larger component is 1 or -1; zero when centred.
    static engine::Vec3 DirectionOf(float h, float v);
    engine::Vec3 GetMoveDirection() const;

    void Update() override;
};

} // namespace game
