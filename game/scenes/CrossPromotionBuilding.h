#pragma once
// Cross-promotion banner slots of the screens: home's full-screen promotion and the result
// screen's strip. Both stay hidden until the banner list has a banner for them.

#include <string>

namespace engine {
class Transform;
}

namespace game {

class BannerAds;

/// Home's full-screen promotion: a dimmed screen with the banner's card and a close button.
void BuildFullscreenPromotion(engine::Transform* canvas);
/// A strip slot named `id` at the top of the canvas, `offsetY` below its top edge.
BannerAds* BuildPromotionStrip(engine::Transform* canvas, const std::string& id, float offsetY);

} // namespace game
