#pragma once
// Tweens of any value through a getter and a setter: the way components written elsewhere
// (sprite renderers, UI images, cameras) plug their properties in. The getter is read when the
// tween starts; the setter gets every new value. Give the tween a target (SetTarget) when the
// accessors reach into an object, so that the tween ends with it.
//
//   To([&] { return image->color(); }, [&](Color c) { image->SetColor(c); }, Color::Clear(), 0.5f)
//       .SetTarget(image);

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine::tween {

/// Tweens a float to `end` over `duration` seconds.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
/// Tweens a Vec3 to `end` over `duration` seconds.
Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration);
/// Tweens a colour (all four channels) to `end` over `duration` seconds.
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
/// Tweens only the alpha of a colour to `alpha`; red, green and blue are read afresh on every
/// step, so a tint changed meanwhile is kept.
Tween Fade(std::function<Color()> getter, std::function<void(Color)> setter, float alpha, float duration);

} // namespace engine::tween
