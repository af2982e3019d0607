#include "engine/tween/ValueTween.h"

#include <algorithm>
#include <type_traits>

namespace engine::tween {
namespace {
float Offset(float a, float b) {
    return a + b;
}
Vec3 Offset(Vec3 a, Vec3 b) {
    return a + b;
}
Color Offset(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
} // namespace

template <class T>
ValueTween<T>::ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
    : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), duration_(std::max(0.0f, duration)) {
}

template <class T>
void ValueTween<T>::Begin() {
    const T current = getter_ ? getter_() : T{};
    const T given = settings.relative ? Offset(current, end_) : end_;
    startValue_ = settings.from ? given : current;
    endValue_ = settings.from ? current : given;
}

template <class T>
void ValueTween<T>::Render(int loop, double, double to, bool, bool silent) {
    float t = 1.0f;
    if (duration_ > 0)
        t = static_cast<float>(Shown(loop, to) / duration_);
    else if (Backward(loop))
        t = 0.0f;
    const float progress = Evaluate(settings.ease, t);
    // The ends are written as they were given: a + (b - a) * 1 need not equal b in floats.
    const T value = progress == 1.0f   ? endValue_
                    : progress == 0.0f ? startValue_
                                       : Lerp(startValue_, endValue_, progress);
    if constexpr (std::is_same_v<T, Color>) {
        if (alphaOnly_) {
            if (getter_ && setter_) {
                Color c = getter_();
                c.a = value.a;
                setter_(c);
            }
            if (!silent) Notify(settings.onUpdate);
            return;
        }
    }
    if (setter_) setter_(value);
    if (!silent) Notify(settings.onUpdate);
}

template <class T>
void ValueTween<T>::Release() {
    TweenCore::Release();
    getter_ = nullptr;
    setter_ = nullptr;
    alphaOnly_ = false;
}

template class ValueTween<float>;
template class ValueTween<Vec3>;
template class ValueTween<Color>;

} // namespace engine::tween
