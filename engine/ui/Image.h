#pragma once
// A UI image: a sprite (or a flat colour without one) stretched over the element's rectangle,
// nine-sliced by a border so that corners keep their size, or partly filled for bars and timers.

#include "engine/core/Component.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"

namespace engine::ui {

/// How the sprite covers the rectangle.
enum class ImageType { SIMPLE, SLICED, FILLED };

/// Widths of a sliced sprite's fixed edges, in sprite pixels.
struct ImageBorder {
    float left = 0, bottom = 0, right = 0, top = 0; ///< sprite pixels from each edge
    bool operator==(const ImageBorder&) const = default;
};

/// A sprite in the UI.
class Image : public Component, public Graphic {
public:
    ENGINE_COMPONENT(Image)

    gfx::Sprite sprite; ///< none draws the colour as a flat rectangle
    ImageType type = ImageType::SIMPLE;
    bool preserveAspect = false;       ///< simple and filled: keep the sprite's shape inside the rectangle
    ImageBorder border;                ///< sliced: the edges that keep their size
    bool fillCenter = true;            ///< sliced: draw the middle
    float pixelsPerUnitMultiplier = 1; ///< sliced: canvas units per sprite pixel of the border
    FillMethod fillMethod = FillMethod::HORIZONTAL;
    int fillOrigin = 0; ///< the value of OriginHorizontal, OriginVertical or Origin360
    bool fillClockwise = true;
    float fillAmount = 1; ///< 0..1

    /// Sizes the rectangle to the sprite's frame in pixels.
    void SetNativeSize();
    /// The rectangle actually drawn (after preserving the aspect), in the element's own space.
    Rect DrawnRect();

    Component& graphicComponent() override { return *this; }
    const Component& graphicComponent() const override { return *this; }
    void DrawGraphic(const UiDrawContext& context) override;

private:
    void DrawSliced(const gfx::Affine2D& toScreen, const Rect& r, Color c, const UiDrawContext& context);
    void DrawFilled(const gfx::Affine2D& toScreen, const Rect& r, Color c, const UiDrawContext& context);
};

} // namespace engine::ui
