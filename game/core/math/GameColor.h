#pragma once
// A colour as four floats, for the colour rules written with the theme's palette: brightening
// multiplies red, green and blue and keeps alpha, unclamped (a tint above 1 is passed on as is).

namespace game {

/// A colour value.
struct GameColor {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr GameColor() = default;
    constexpr GameColor(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}

    /// (r x f, g x f, b x f, a).
    constexpr GameColor MultiplyRgb(float f) const { return {r * f, g * f, b * f, a}; }
    constexpr bool operator==(const GameColor&) const = default;
};

} // namespace game
