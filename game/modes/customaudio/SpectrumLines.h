#pragma once
// The beat recorder's development view of the detector's spectrum: for each magnitude i of the
// last spectrum the recorder heard, a line from (i, 0) to (i, magnitude) in the object's own space,
// so its transform decides where the bins lie on the screen and how tall a magnitude stands. The
// detector decides how many bins there are; `span`, when set, spreads them over that many units.
// Drawn in developer mode only.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Drawable.h"

namespace game {

class DNBGenerateDataController;

/// Draws the recorder's last spectrum as vertical lines.
class SpectrumLines : public engine::gfx::Drawable {
public:
    ENGINE_COMPONENT(SpectrumLines)

    /// The recorder whose spectrum is drawn.
    engine::Ref<DNBGenerateDataController> recorder;
    engine::Color color{0.35f, 1.0f, 0.45f, 1.0f};
    /// Width of a line on the screen, pixels.
    float lineWidthPixels = 1.5f;
    /// When above 0, bin i stands at x = i × span / bins instead of x = i.
    float span = 0;
    /// No line grows past this, in local units, so a loud bin stays inside the view.
    float maxLength = 1.0e9f;

    void Draw(engine::gfx::DrawContext& context) override;
};

} // namespace game
