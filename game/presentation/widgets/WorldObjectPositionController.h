#pragma once
// Edge pinning: a stage object that places itself once, on creation, against an edge or corner of
// the screen as the main camera sees it, less an offset. The object's own z is kept; later changes
// of the screen do not move it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/res/Fields.h"

namespace game {

/// Where on the screen an object is pinned.
enum class ScreenAnchor {
    TOP_LEFT = 0,
    TOP_CENTER = 1,
    TOP_RIGHT = 2,
    MIDDLE_LEFT = 3,
    MIDDLE_CENTER = 4,
    MIDDLE_RIGHT = 5,
    BOTTOM_LEFT = 6,
    BOTTOM_CENTER = 7,
    BOTTOM_RIGHT = 8,
};

/// Pins its object to a screen edge.
class WorldObjectPositionController : public engine::Component {
public:
    ENGINE_COMPONENT(WorldObjectPositionController)

    ScreenAnchor anchor = ScreenAnchor::MIDDLE_CENTER;
    /// Subtracted from the pinned point for every anchor: an object on the left or bottom edge
    /// needs a negative offset to move inward.
    engine::Vec3 offsetPosition{0, 0, 0};

    /// Takes effect at the next placement only.
    void SetOffsetPosition(engine::Vec3 offset) { offsetPosition = offset; }
    /// Places the object (on creation).
    void Place();

    void Awake() override { Place(); }

    static void describe(engine::res::Fields<WorldObjectPositionController>& f);
    /// Lets stage templates place the component by its name.
    static void RegisterComponentType();
};

} // namespace game
