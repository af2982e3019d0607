/*
 * Turns a screen size into one scale factor, falling back to 1 where a size or fixed factor is not
 * positive, which also keeps the logarithms finite.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ScaleFor(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::CONSTANT_PIXEL_SIZE) return scaleFactor > 0 ? scaleFactor : 1.0f;
    const Vec2 ref = referenceResolution;
    if (screen.x <= 0 || screen.y <= 0 || ref.x <= 0 || ref.y <= 0) return 1.0f;
    const float byWidth = screen.x / ref.x, byHeight = screen.y / ref.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::EXPAND:
        return std::min(byWidth, byHeight);
    case ScreenMatchMode::SHRINK:
        return std::max(byWidth, byHeight);
    case ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT:
    default: {
        const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        // Twice the reference width and half its height give logs 1 and -1; a match of 0.5 blends
        // them to 0, a scale of 1.
        return std::exp2(Lerp(std::log2(byWidth), std::log2(byHeight), match));
    }
    }
}

} // namespace engine::ui
