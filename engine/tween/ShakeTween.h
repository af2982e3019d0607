#pragma once
// ShakeTween: shakes a Vec3 value around the value it had when the shake started, and puts it
// back exactly there at the end.
//
// How the offset moves (the numbers game code passes, defined here once):
//  - vibrato: direction changes per second. Over the duration the offset is re-picked
//    n = round(vibrato × duration) times, at equal steps (duration / (n + 1) apart); between
//    picks it moves in a straight line, from 0 to the first pick and from the last back to 0.
//  - randomness: the largest angle, in degrees (0..180), by which each new direction may turn
//    away from the opposite of the previous one. 0 swings back and forth along one line; 180
//    picks every direction freely.
//  - strength: length of each picked offset. With fadeOut it shrinks linearly from strength at
//    the start to 0 at the end (a pick at time t has strength × (1 - t / duration)).
//  - The first direction is random in the plane (x, y). An axis shake (rotation) uses only x:
//    its first direction is +x or -x, and each later offset is the x part of the direction, so
//    randomness 0 flips the sign at full strength and 180 gives any value in -strength..strength.
//  - Picks come from engine::Random::Global() when the shake starts, so seeded runs repeat.
//  - The shake's ease (Linear by default) warps its time.

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace engine::tween {

/// The numbers that shape a shake (see the header comment).
struct ShakeSettings {
    float duration = 0;     ///< seconds
    float strength = 1;     ///< length of a picked offset
    int vibrato = 10;       ///< direction changes per second
    float randomness = 90;  ///< degrees, 0..180
    bool fadeOut = true;    ///< strength decays linearly to 0
    bool alongAxis = false; ///< offsets only along x (rotation shakes)
};

/// Shakes a Vec3 value around its value at start.
class ShakeTween final : public TweenCore {
public:
    ShakeTween(std::function<Vec3()> getter, std::function<void(Vec3)> setter, const ShakeSettings& shake);

    double LoopDuration() const override { return shake_.duration; }
    void Release() override;

protected:
    void Begin() override;
    void Render(int loop, double from, double to, bool passStart, bool silent) override;

private:
    Vec3 OffsetAt(float t) const;
    const Vec3* Knots() const {
        return knotCount_ <= keptKnots_.size() ? keptKnots_.data() : longKnots_.data();
    }

    std::function<Vec3()> getter_;
    std::function<void(Vec3)> setter_;
    ShakeSettings shake_;
    Vec3 base_{};
    /// Offsets at equal steps, 0 at both ends. A shake of a few seconds keeps them in place, so
    /// that starting one in the middle of play allocates nothing; a longer one uses longKnots_.
    std::array<Vec3, 32> keptKnots_{};
    std::vector<Vec3> longKnots_;
    std::size_t knotCount_ = 0;
};

} // namespace engine::tween
