/*
 * Turns the recorder's latest magnitudes into one upright quad per positive bin, reading them
 * afresh at each draw and keeping no copy between frames.
 */
#include "game/modes/customaudio/SpectrumLines.h"

#include "engine/gfx/Affine2D.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/DrawContext.h"
#include "game/core/services/DeveloperMode.h"
#include "game/modes/customaudio/DNBGenerateDataController.h"

#include <algorithm>

namespace game {

void SpectrumLines::Draw(engine::gfx::DrawContext& context) {
    // A development aid: a player's run never shows it.
    if (!DeveloperMode::IsOn()) return;
    const DNBGenerateDataController* source = recorder.Get();
    if (!source || source->lastSpectrum.empty()) return;
    const engine::gfx::Affine2D a = engine::gfx::Affine2D::Of(*transform());
    const float ppu = context.camera().pixelsPerUnit();
    if (ppu <= 0) return;
    // Pixels become world units through the camera's scale, halved because the corners go out to
    // both sides: 1.5 pixels at 100 pixels per unit give 0.0075.
    const float halfWidth = lineWidthPixels * 0.5f / ppu;
    const engine::Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<float>& spectrum = source->lastSpectrum;
    // A span of 8 over 512 bins gives a step of 0.015625; the emptiness check above keeps the
    // divisor from being zero.
    const float step = span > 0 ? span / static_cast<float>(spectrum.size()) : 1.0f;
    for (std::size_t i = 0; i < spectrum.size(); ++i) {
        const float length = std::min(spectrum[i], maxLength);
        if (!(length > 0)) continue; // nothing to draw for a silent bin (or a NaN)
        const float x = static_cast<float>(i) * step;
        const engine::Vec2 bottom = a.Apply({x, 0}), top = a.Apply({x, length});
        // The width is added after the transform, along world x, so the object's scale changes a
        // line's height and spacing but not its thickness.
        const engine::Vec2 corners[4] = {{top.x - halfWidth, top.y},
                                         {top.x + halfWidth, top.y},
                                         {bottom.x + halfWidth, bottom.y},
                                         {bottom.x - halfWidth, bottom.y}};
        context.DrawWorldQuad(nullptr, corners, uvs, color, maskInteraction);
    }
}

} // namespace game
