#pragma once
// The home screen's house-banner panels and their controller.

namespace engine {
class Transform;
}

namespace game {

/// Adds the home banner strip (top left, paged) and the force-update notice (over the title), both
/// hidden until the banner list gives them something to show, and the controller that fills them.
void BuildHouseBanners(engine::Transform* canvas);

} // namespace game
