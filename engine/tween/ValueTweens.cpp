#include "engine/tween/ValueTweens.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/ValueTween.h"

#include <memory>

namespace engine::tween {
namespace {
template <class T>
Tween Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    auto core = MakeTweenCore<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
    TweenManager::Instance().Add(core);
    return Tween(std::move(core));
}
} // namespace

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return Make<float>(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration) {
    return Make<Vec3>(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return Make<Color>(std::move(getter), std::move(setter), end, duration);
}

Tween Fade(std::function<Color()> getter, std::function<void(Color)> setter, float alpha, float duration) {
    // The caller's functions are kept as they are (no wrapping lambdas that would allocate).
    auto core = MakeTweenCore<ValueTween<Color>>(std::move(getter), std::move(setter), Color{0, 0, 0, alpha},
                                                 duration);
    core->SetAlphaOnly();
    TweenManager::Instance().Add(core);
    return Tween(std::move(core));
}

} // namespace engine::tween
