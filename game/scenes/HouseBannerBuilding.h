#pragma once
// The home screen's house-banner panels and their controller.

namespace engine {
class Transform;
}

namespace game {

/// Adds the home banner strip (top left, paged), the force-update notice (over the title), the
/// support notice (in the key hint's place) and the full-screen promotion (with its close button),
/// all hidden until the banner list gives them something to show, and the controller that fills
/// them.
void BuildHouseBanners(engine::Transform* canvas);

} // namespace game
