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
    auto readAlpha = [getter] { return getter ? getter().a : 0.0f; };
    auto writeAlpha = [getter, setter](float a) {
        if (!getter || !setter) return;
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return Make<float>(readAlpha, writeAlpha, alpha, duration);
}

} // namespace engine::tween
