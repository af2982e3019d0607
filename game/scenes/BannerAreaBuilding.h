#pragma once
// The banner area of a screen: the strip along the bottom that the ad banner covers, and the rows
// of a top-down layout that must stay clear of it.

#include <initializer_list>
#include <string_view>

namespace engine {
class Transform;
}

namespace game {

class BannerArea;

/// The bottom strip of a portrait screen that the banner takes (its 112 units of the 640-wide
/// layout and a little air): a screen's controls and the ends of its lists stay above it.
inline constexpr float BANNER_ROOM = 118.0f;
/// The height of the portrait layout the screens are drawn for.
inline constexpr float LAYOUT_HEIGHT = 640.0f * 16.0f / 9.0f;

/// The offset from the top edge of a top-anchored, centre-pivoted rect of `height` whose lower edge
/// stands `gap` above the banner's strip.
constexpr float TopOffsetAboveBanner(float height, float gap = 0.0f) {
    return -(LAYOUT_HEIGHT - BANNER_ROOM - gap - height * 0.5f);
}
/// The offset from the bottom edge of a bottom-anchored, centre-pivoted rect of `height` whose
/// lower edge stands `gap` above the banner's strip.
constexpr float BottomOffsetAboveBanner(float height, float gap = 0.0f) {
    return BANNER_ROOM + gap + height * 0.5f;
}

/// Adds the banner area along the bottom of the canvas.
BannerArea* BuildBannerArea(engine::Transform* canvas);
/// The canvas's children of these names move up together while the banner would cover them.
void KeepRowsAboveBanner(engine::Transform* canvas, std::initializer_list<std::string_view> names);

} // namespace game
