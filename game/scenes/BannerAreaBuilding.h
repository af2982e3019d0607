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

/// Adds the banner area along the bottom of the canvas.
BannerArea* BuildBannerArea(engine::Transform* canvas);
/// The canvas's children of these names move up together while the banner would cover them.
void KeepRowsAboveBanner(engine::Transform* canvas, std::initializer_list<std::string_view> names);

} // namespace game
