#pragma once
// ValueTween<T>: a tween of one value reached through a getter and a setter, so that any
// property can be animated without the tween knowing its owner. Made for float, Vec3 and Color.

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

#include <functional>

namespace engine::tween {

/// Tweens a value of type T (float, Vec3 or Color) from the value read at start to an end value.
template <class T>
class ValueTween final : public TweenCore {
public:
    /// The value is read with `getter` when the tween starts and written with `setter`.
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration);

    double LoopDuration() const override { return duration_; }
    /// Colour tweens: only the alpha of the end value counts, and each step writes it into the
    /// colour read at that moment (a fade that leaves a changing tint alone).
    void SetAlphaOnly() { alphaOnly_ = true; }
    void Release() override;

protected:
    void Begin() override;
    void Render(int loop, double from, double to, bool passStart, bool silent) override;

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T end_;
    double duration_;
    T startValue_{};
    T endValue_{};
    bool alphaOnly_ = false;
};

extern template class ValueTween<float>;
extern template class ValueTween<Vec3>;
extern template class ValueTween<Color>;

} // namespace engine::tween
