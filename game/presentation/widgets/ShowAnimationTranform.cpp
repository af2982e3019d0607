/*
 * Moves, zooms or shakes an object's local transform when it is shown, and can animate it away
 * again. HiddenPosition and HiddenScale derive the hidden state from the rest values that Awake
 * records; ApplyHiddenState jumps to that state and HideAnimation tweens to it. OnEnable and
 * OnDisable do nothing until Awake has run, and both kill the object's running tweens before they
 * set the hidden state.
 */
#include "game/presentation/widgets/ShowAnimationTranform.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Shakes.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace game {

engine::Vec3 ShowAnimationTranform::HiddenPosition() const {
    engine::Vec3 p = restPosition;
    switch (showAnimType) {
    case ShowAnimType::MOVE_FROM_BOTTOM:
        p.y -= maxHeight;
        break;
    case ShowAnimType::MOVE_FROM_TOP:
        p.y += maxHeight;
        break;
    case ShowAnimType::MOVE_FROM_LEFT:
        p.x -= maxWidth;
        break;
    case ShowAnimType::MOVE_FROM_RIGHT:
        p.x += maxWidth;
        break;
    // The other kinds have no offset, so they hide at the rest position.
    default:
        break;
    }
    return p;
}

engine::Vec3 ShowAnimationTranform::HiddenScale() const {
    if (showAnimType == ShowAnimType::ZOOM_IN) return restScale * maxZoom;
    if (showAnimType == ShowAnimType::ZOOM_OUT) return restScale * minZoom;
    return restScale;
}

void ShowAnimationTranform::Awake() {
    restScale = transform()->localScale();
    restPosition = transform()->localPosition();
    awake_ = true;
    // Comes last because it overwrites the scale and position just recorded.
    ApplyHiddenState();
}

void ShowAnimationTranform::ApplyHiddenState() {
    if (showAnimType == ShowAnimType::SHAKE || showAnimType == ShowAnimType::FADE) return;
    // Both are written for zoom and move kinds alike, so a position given to a zooming object
    // after Awake is undone at each show and hide.
    transform()->SetLocalScale(HiddenScale());
    transform()->SetLocalPosition(HiddenPosition());
}

void ShowAnimationTranform::OnEnable() {
    if (!awake_) return;
    engine::tween::KillAll(gameObject());
    ApplyHiddenState();
    switch (showAnimType) {
    case ShowAnimType::ZOOM_IN:
    case ShowAnimType::ZOOM_OUT:
        engine::tween::Scale(transform(), restScale, timeAnim).SetTarget(gameObject());
        break;
    case ShowAnimType::SHAKE:
        engine::tween::ShakeRotation(transform(), timeAnim, 10, 10, 45, true).SetTarget(gameObject());
        break;
    case ShowAnimType::FADE:
        break;
    // Only the four move kinds get here; the position set above is their starting point.
    default:
        engine::tween::MoveLocal(transform(), restPosition, timeAnim).SetTarget(gameObject());
        break;
    }
}

void ShowAnimationTranform::OnDisable() {
    if (!awake_) return;
    engine::tween::KillAll(gameObject());
    ApplyHiddenState();
}

void ShowAnimationTranform::HideAnimation() {
    engine::tween::KillAll(gameObject());
    switch (showAnimType) {
    case ShowAnimType::ZOOM_IN:
    case ShowAnimType::ZOOM_OUT:
        engine::tween::Scale(transform(), HiddenScale(), timeAnim).SetTarget(gameObject());
        break;
    case ShowAnimType::SHAKE:
    case ShowAnimType::FADE:
        break;
    default:
        engine::tween::MoveLocal(transform(), HiddenPosition(), timeAnim).SetTarget(gameObject());
        break;
    }
}

} // namespace game
