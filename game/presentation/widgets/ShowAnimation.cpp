/*
 * Animates a UI element between its rest state and a hidden one. Awake records the rest scale and
 * position, from which the zoom and move kinds compute their targets, so these must be read before
 * anything moves the element. OnEnable applies the hidden state and tweens to rest, HideAnimation
 * tweens the other way, and OnDisable jumps there at once. Tweens carry the game object as their
 * target, which lets KillAll stop a running one before the next begins.
 */
#include "game/presentation/widgets/ShowAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Shakes.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Image.h"

namespace game {
namespace {
void SetImageAlpha(engine::GameObject* go, float alpha) {
    if (auto* image = go->GetComponent<engine::ui::Image>()) {
        engine::Color c = image->color;
        c.a = alpha;
        image->color = c;
    }
}

engine::tween::Tween MoveAnchored(engine::ui::RectTransform* rect, engine::Vec2 to, float seconds) {
    // Both callbacks hold a Ref and test it, so a tween that outlasts the rectangle reads zero and
    // writes nothing.
    engine::Ref<engine::ui::RectTransform> r(rect);
    return engine::tween::To(
        [r] {
            const engine::Vec2 p = r ? r->anchoredPosition() : engine::Vec2{};
            return engine::Vec3{p.x, p.y, 0};
        },
        [r](engine::Vec3 p) {
            if (r) r->SetAnchoredPosition({p.x, p.y});
        },
        engine::Vec3{to.x, to.y, 0}, seconds);
}

engine::tween::Tween FadeImage(engine::GameObject* go, float alpha, float seconds) {
    engine::Ref<engine::ui::Image> image(go->GetComponent<engine::ui::Image>());
    return engine::tween::Fade([image] { return image ? image->color : engine::Color::Clear(); },
                               [image](engine::Color c) {
                                   if (image) image->color = c;
                               },
                               alpha, seconds);
}
} // namespace

void ShowAnimation::Awake() {
    restScale = transform()->localScale();
    rect = gameObject()->GetComponent<engine::ui::RectTransform>();
    awake_ = true;
    if (engine::ui::RectTransform* r = rect.Get()) {
        // Has to be read before ApplyHiddenState moves the element, or the hidden place would be
        // taken for the rest one.
        restPosition = r->anchoredPosition();
        ApplyHiddenState();
    }
}

void ShowAnimation::ApplyHiddenState() {
    engine::ui::RectTransform* r = rect.Get();
    if (!r) return;
    const engine::Vec2 rest = restPosition;
    // Each move kind sets one axis and keeps the current value of the other. With a rest y of 100
    // and maxHeight 3000, MOVE_FROM_BOTTOM puts the element at y -2900.
    switch (showAnimType) {
    case ShowAnimType::ZOOM_IN:
        transform()->SetLocalScale(restScale * maxZoom);
        break;
    case ShowAnimType::ZOOM_OUT:
        transform()->SetLocalScale(restScale * minZoom);
        break;
    case ShowAnimType::MOVE_FROM_BOTTOM:
        r->SetAnchoredPosition({r->anchoredPosition().x, rest.y - maxHeight});
        break;
    case ShowAnimType::MOVE_FROM_TOP:
        r->SetAnchoredPosition({r->anchoredPosition().x, rest.y + maxHeight});
        break;
    case ShowAnimType::MOVE_FROM_LEFT:
        r->SetAnchoredPosition({rest.x - maxWidth, r->anchoredPosition().y});
        break;
    case ShowAnimType::MOVE_FROM_RIGHT:
        r->SetAnchoredPosition({rest.x + maxWidth, r->anchoredPosition().y});
        break;
    case ShowAnimType::FADE:
        SetImageAlpha(gameObject(), 1.0f);
        break;
    case ShowAnimType::SHAKE:
        break;
    }
}

void ShowAnimation::OnEnable() {
    engine::ui::RectTransform* r = rect.Get();
    // Before Awake the rest values are still their defaults (scale 1, position 0), so nothing may
    // be computed from them yet.
    if (!awake_ || !r) return;
    // A tween still running would go on writing over the state set next.
    engine::tween::KillAll(gameObject());
    ApplyHiddenState();
    engine::tween::Tween tween;
    switch (showAnimType) {
    case ShowAnimType::ZOOM_IN:
    case ShowAnimType::ZOOM_OUT:
        // With the default factors, ZOOM_OUT grows from 0 to the rest scale and ZOOM_IN shrinks
        // from 5 times it.
        tween = engine::tween::Scale(transform(), restScale, timeAnim);
        break;
    case ShowAnimType::SHAKE:
        tween = engine::tween::ShakeRotation(transform(), timeAnim, 10, 10, 45, true);
        break;
    case ShowAnimType::MOVE_FROM_BOTTOM:
    case ShowAnimType::MOVE_FROM_TOP:
        tween = MoveAnchored(r, {r->anchoredPosition().x, restPosition.y}, timeAnim);
        break;
    case ShowAnimType::MOVE_FROM_LEFT:
    case ShowAnimType::MOVE_FROM_RIGHT:
        tween = MoveAnchored(r, {restPosition.x, r->anchoredPosition().y}, timeAnim);
        break;
    case ShowAnimType::FADE:
        tween = FadeImage(gameObject(), 1.0f, timeAnim);
        break;
    }
    tween.SetDelay(delayTime).SetTarget(gameObject());
}

void ShowAnimation::OnDisable() {
    if (!awake_) return;
    engine::tween::KillAll(gameObject());
    ApplyHiddenState();
}

// Starts from wherever the element is now, so it can cut a show animation short, and it does not
// use delayTime. The object stays active afterwards; deactivating it is left to the caller.
void ShowAnimation::HideAnimation() {
    engine::ui::RectTransform* r = rect.Get();
    if (!r) return;
    engine::tween::KillAll(gameObject());
    engine::tween::Tween tween;
    switch (showAnimType) {
    case ShowAnimType::ZOOM_IN:
        tween = engine::tween::Scale(transform(), restScale * maxZoom, timeAnim);
        break;
    case ShowAnimType::ZOOM_OUT:
        tween = engine::tween::Scale(transform(), restScale * minZoom, timeAnim);
        break;
    case ShowAnimType::MOVE_FROM_BOTTOM:
        tween = MoveAnchored(r, {r->anchoredPosition().x, restPosition.y - maxHeight}, timeAnim);
        break;
    case ShowAnimType::MOVE_FROM_TOP:
        tween = MoveAnchored(r, {r->anchoredPosition().x, restPosition.y + maxHeight}, timeAnim);
        break;
    case ShowAnimType::MOVE_FROM_LEFT:
        tween = MoveAnchored(r, {restPosition.x - maxWidth, r->anchoredPosition().y}, timeAnim);
        break;
    case ShowAnimType::MOVE_FROM_RIGHT:
        tween = MoveAnchored(r, {restPosition.x + maxWidth, r->anchoredPosition().y}, timeAnim);
        break;
    case ShowAnimType::FADE:
        tween = FadeImage(gameObject(), 0.0f, timeAnim);
        break;
    case ShowAnimType::SHAKE:
        // A shake has no hidden state to go to, and leaving here keeps the empty tween from being
        // given a target.
        return;
    }
    tween.SetTarget(gameObject());
}

} // namespace game
