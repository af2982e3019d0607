/*
 * Moves a stage object to a corner or edge of the main camera's view, converting the screen point
 * to world space and subtracting the offset. Awake runs the placement, so anchor and offset must
 * be filled in before then to have an effect on it.
 */
#include "game/presentation/widgets/WorldObjectPositionController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/res/Resources.h"

namespace game {

void WorldObjectPositionController::Place() {
    const engine::gfx::Camera* camera = engine::gfx::Camera::main();
    // Without a main camera the object stays where it is, and nothing here tries again.
    if (!camera) return;
    const auto w = static_cast<float>(camera->pixelWidth());
    const auto h = static_cast<float>(camera->pixelHeight());
    // Screen coordinates start at the bottom left, so y = h is the top edge and x = w the right
    // one.
    const auto world = [camera](float x, float y) { return camera->ScreenToWorldPoint({x, y, 0}); };
    engine::Transform* t = transform();
    engine::Vec3 p = t->position();
    const engine::Vec3 o = offsetPosition;
    // Corners set x and y, while edges set a single axis and keep the other from the current
    // position; MIDDLE_CENTER keeps both and ignores the offset. With the right edge at world x 5
    // and an offset x of 1, the object lands at x 4.
    switch (anchor) {
    case ScreenAnchor::TOP_LEFT: {
        const engine::Vec3 c = world(0, h);
        p = {c.x - o.x, c.y - o.y, p.z};
        break;
    }
    case ScreenAnchor::TOP_RIGHT: {
        const engine::Vec3 c = world(w, h);
        p = {c.x - o.x, c.y - o.y, p.z};
        break;
    }
    case ScreenAnchor::BOTTOM_LEFT: {
        const engine::Vec3 c = world(0, 0);
        p = {c.x - o.x, c.y - o.y, p.z};
        break;
    }
    case ScreenAnchor::BOTTOM_RIGHT: {
        const engine::Vec3 c = world(w, 0);
        p = {c.x - o.x, c.y - o.y, p.z};
        break;
    }
    case ScreenAnchor::TOP_CENTER:
        p.y = world(0, h).y - o.y;
        break;
    case ScreenAnchor::BOTTOM_CENTER:
        p.y = world(0, 0).y - o.y;
        break;
    case ScreenAnchor::MIDDLE_LEFT:
        p.x = world(0, 0).x - o.x;
        break;
    case ScreenAnchor::MIDDLE_RIGHT:
        p.x = world(w, 0).x - o.x;
        break;
    case ScreenAnchor::MIDDLE_CENTER:
        break;
    }
    t->SetPosition(p);
}

void WorldObjectPositionController::describe(engine::res::Fields<WorldObjectPositionController>& f) {
    f.Field("anchor", &WorldObjectPositionController::anchor)
        .Field("offsetPosition", &WorldObjectPositionController::offsetPosition);
}

void WorldObjectPositionController::RegisterComponentType() {
    engine::res::Resources::RegisterComponentType<WorldObjectPositionController>(
        "WorldObjectPositionController");
}

} // namespace game
