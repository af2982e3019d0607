/*
 * Plays a shake as a path of random offsets around a stored start value. Begin reads that value
 * once and picks the offsets, called knots; Render then turns the playhead into a fraction of the
 * loop, eases it, and has OffsetAt blend the two neighbouring knots. Because the knots are picked
 * once, every loop repeats the same path, mirrored on backward loops.
 */
#include "engine/tween/ShakeTween.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

ShakeTween::ShakeTween(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                       const ShakeSettings& shake)
    : getter_(std::move(getter)), setter_(std::move(setter)), shake_(shake) {
    shake_.duration = std::max(0.0f, shake_.duration);
    shake_.vibrato = std::max(0, shake_.vibrato);
    shake_.randomness = std::clamp(shake_.randomness, 0.0f, 180.0f);
    settings.ease = Ease::Linear;
}

void ShakeTween::Begin() {
    base_ = getter_ ? getter_() : Vec3{};
    // Vibrato 10 over 0.5 s gives 5 picks and 7 knots, the two extra being the zero offsets at
    // both ends.
    const int picks = static_cast<int>(std::lround(static_cast<double>(shake_.vibrato) * shake_.duration));
    auto& random = Random::Global();
    knotCount_ = static_cast<std::size_t>(picks) + 2;
    Vec3* knots = keptKnots_.data();
    if (knotCount_ > keptKnots_.size()) {
        longKnots_.assign(knotCount_, Vec3{});
        knots = longKnots_.data();
    }
    std::fill(knots, knots + knotCount_, Vec3{});
    float angle = 0;
    for (int k = 1; k <= picks; ++k) {
        if (k == 1)
            angle = shake_.alongAxis ? (random.Value() < 0.5f ? 0.0f : 180.0f) : random.Range(0.0f, 360.0f);
        else
            angle += 180.0f + random.Range(-shake_.randomness, shake_.randomness);
        angle = std::fmod(angle, 360.0f);
        const float at = static_cast<float>(k) / static_cast<float>(picks + 1);
        // With 5 picks, strength 3 and fadeOut, the first pick sits at 1/6 of the loop and has
        // length 2.5.
        const float length = shake_.strength * (shake_.fadeOut ? 1.0f - at : 1.0f);
        const float radians = angle * DEG_TO_RAD;
        const float x = std::cos(radians) * length;
        const float y = shake_.alongAxis ? 0.0f : std::sin(radians) * length;
        knots[k] = Vec3(x, y, 0);
    }
}

Vec3 ShakeTween::OffsetAt(float t) const {
    if (knotCount_ < 2 || t <= 0.0f || t >= 1.0f) return Vec3{};
    const Vec3* knots = Knots();
    const float scaled = t * static_cast<float>(knotCount_ - 1);
    // With 7 knots, t = 0.25 scales to 1.5, halfway between knots 1 and 2. The cap keeps index + 1
    // inside the array when a t just below 1 rounds up to the last knot.
    const auto index = std::min(static_cast<std::size_t>(scaled), knotCount_ - 2);
    return Lerp(knots[index], knots[index + 1], scaled - static_cast<float>(index));
}

void ShakeTween::Render(int loop, double, double to, bool, bool silent) {
    float t = 1.0f;
    if (shake_.duration > 0)
        t = static_cast<float>(Shown(loop, to) / shake_.duration);
    else if (Backward(loop))
        t = 0.0f;
    // Off the knots the value is the start value itself, so the end lands exactly on it.
    const Vec3 offset = OffsetAt(Evaluate(settings.ease, t));
    if (setter_) setter_(offset == Vec3{} ? base_ : base_ + offset);
    if (!silent) Notify(settings.onUpdate);
}

void ShakeTween::Release() {
    TweenCore::Release();
    getter_ = nullptr;
    setter_ = nullptr;
    knotCount_ = 0;
    longKnots_.clear();
}

} // namespace engine::tween
