#pragma once
// The colours placeholder art shares: one per lane, the outline, and the characters.

#include "Canvas.h"

#include <array>
#include <string>

namespace contentgen {

/// The four lanes in order, with their names in file names.
inline const std::array<std::string, 4> LANES = {"left", "down", "up", "right"};
/// Lane colours in lane order.
inline const std::array<Rgba, 4> LANE_COLORS = {Rgba{0.76f, 0.29f, 0.86f, 1}, Rgba{0.0f, 0.86f, 0.96f, 1},
                                                Rgba{0.12f, 0.90f, 0.20f, 1}, Rgba{0.97f, 0.22f, 0.27f, 1}};
/// Dark outline around shapes.
inline constexpr Rgba OUTLINE{0.08f, 0.07f, 0.12f, 1};
/// Plain white.
inline constexpr Rgba WHITE{1, 1, 1, 1};

} // namespace contentgen
