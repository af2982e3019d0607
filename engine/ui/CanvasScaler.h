#pragma once
// How many screen pixels one canvas unit is. With the screen-size mode the canvas is laid out for
// a reference resolution and scaled to the screen: matching the width (0), the height (1) or a
// blend between them (taken on a log scale, so that halfway between a twice-wider and a
// twice-taller screen is no scaling), or expanding or shrinking to fit both.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

/// How the scale is chosen.
enum class ScaleMode { CONSTANT_PIXEL_SIZE, SCALE_WITH_SCREEN_SIZE };
/// How the screen-size mode fits the reference resolution.
enum class ScreenMatchMode { MATCH_WIDTH_OR_HEIGHT, EXPAND, SHRINK };

/// The scale of the canvas on its object. Final: each canvas looks for it on every layout pass, and
/// a final type answers a mismatch without a cast.
class CanvasScaler final : public Component {
public:
    ENGINE_COMPONENT(CanvasScaler)

    /// The game's portrait reference, 640 wide at 16:9.
    static constexpr Vec2 DEFAULT_REFERENCE_RESOLUTION{640.0f, 640.0f * 16.0f / 9.0f};

    ScaleMode uiScaleMode = ScaleMode::SCALE_WITH_SCREEN_SIZE; ///< how the scale is chosen
    Vec2 referenceResolution = DEFAULT_REFERENCE_RESOLUTION;   ///< the screen the layout is made for
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT; ///< how it is fitted
    float matchWidthOrHeight = 0; ///< 0 matches the width, 1 the height
    float scaleFactor = 1;        ///< the scale in the constant-pixel-size mode

    /// Screen pixels per canvas unit on a screen of this size (1 for sizes that are not positive).
    float ScaleFor(Vec2 screenSize) const;
};

} // namespace engine::ui
