#pragma once
// The tint asset of a character: a colour and how long a tween towards it lasts.

#include "engine/core/Math.h"
#include "engine/res/Fields.h"

namespace game {

/// A character's tint (white and opaque by default).
struct QivColor {
    float r = 1, g = 1, b = 1, a = 1;
    /// Seconds a tween towards this colour takes; 0 applies it at once.
    float time = 0;

    /// The colour without the tween time.
    engine::Color ToColor() const { return {r, g, b, a}; }

    static void describe(engine::res::Fields<QivColor>& f) {
        f.Field("r", &QivColor::r)
            .Field("g", &QivColor::g)
            .Field("b", &QivColor::b)
            .Field("a", &QivColor::a)
            .Field("time", &QivColor::time);
    }
};

} // namespace game
