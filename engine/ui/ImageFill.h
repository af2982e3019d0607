#pragma once
// The shapes of a partly filled image, in the unit square (0..1 on both axes, y up): one quad for
// a horizontal or vertical fill, fan triangles (as quads with a repeated corner) for a radial
// fill. The radial fill sweeps in the unit square, so on a non-square image it follows the
// image's corners rather than true angles.

#include "engine/core/Math.h"

#include <array>
#include <vector>

namespace engine::ui {

/// How an image fills.
enum class FillMethod { HORIZONTAL, VERTICAL, RADIAL_360 };
/// Where a horizontal fill starts.
enum class OriginHorizontal { LEFT, RIGHT };
/// Where a vertical fill starts.
enum class OriginVertical { BOTTOM, TOP };
/// Where a radial fill starts.
enum class Origin360 { BOTTOM, RIGHT, TOP, LEFT };

/// A quad of the unit square: corners in order.
using UnitQuad = std::array<Vec2, 4>;

/// The filled part of the unit square. `origin` is the value of the method's origin enumeration;
/// `amount` is clamped to 0..1; nothing is added for 0.
void FillShapes(FillMethod method, int origin, bool clockwise, float amount, std::vector<UnitQuad>& out);

} // namespace engine::ui
