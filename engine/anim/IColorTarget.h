#pragma once
// Lets colour and alpha tracks drive components other than the sprite renderer (a UI image, a
// text): a component implementing this on a track's target object gets the animated colour.

#include "engine/core/Math.h"

namespace engine::anim {

/// A component whose colour a clip can animate.
class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    /// The colour it shows now.
    virtual Color GetColor() const = 0;
    /// Shows a new colour.
    virtual void SetColor(Color color) = 0;
};

} // namespace engine::anim
