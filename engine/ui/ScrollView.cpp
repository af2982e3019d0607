/*
 * Moves a content rectangle behind a view by dragging, inertia, spring-back and normalised
 * positions. View and content bounds are both expressed in the view's own space, and
 * CalculateOffset compares them to get the correction that brings the content back to the edges.
 * The drag handlers place the content from where the drag began; LateUpdate glides or springs it
 * when no drag is on, and during a drag derives the speed to release it with. LateUpdate ends with
 * NotifyIfMoved, which reports changes and stores the state that the next frame measures against.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::ui {

namespace {
float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Rect& r, int axis) {
    return axis == 0 ? r.x : r.y;
}
float Size(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}

// How far content dragged `overStretching` past an edge is shown to move: less and less.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    const float k = 1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1);
    return k * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (the usual game smooth-damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime, x = omega * dt;
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // No overshoot past the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

// Bounds of the content, widened to the view where it is smaller, around the content's pivot.
Rect Adjusted(Rect content, const Rect& view, Vec2 pivot) {
    if (content.width < view.width) {
        const float diff = view.width - content.width;
        content.x -= diff * pivot.x;
        content.width = view.width;
    }
    if (content.height < view.height) {
        const float diff = view.height - content.height;
        content.y -= diff * pivot.y;
        content.height = view.height;
    }
    return content;
}
} // namespace

RectTransform* ScrollView::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

Rect ScrollView::ViewBounds() const {
    RectTransform* v = viewRect();
    return v ? v->rect() : Rect{};
}

// Takes the corners through world space into the view's space, so content that is scaled or turned
// is measured by its bounds there.
Rect ScrollView::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* v = viewRect();
    if (!c || !v) return {};
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (const Vec3& w : corners) {
        const Vec2 p = v->ScreenToLocal(w.xy());
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Returns the correction needed if the content were moved by `delta`. With a view from 0 to 200
// and content from -50 to 350, a delta of 80 puts the near edge at 30, so the offset is -30.
// Adjusted makes the content at least as large as the view, so once one edge is corrected the
// other still covers its side.
Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::UNRESTRICTED || !content) return offset;
    const Rect view = ViewBounds();
    const Rect bounds = Adjusted(ContentBounds(), view, content->pivot());
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        const float min = At(bounds, axis) + At(delta, axis), max = min + Size(bounds, axis);
        const float viewMin = At(view, axis), viewMax = viewMin + Size(view, axis);
        if (min > viewMin)
            At(offset, axis) = viewMin - min;
        else if (max < viewMax)
            At(offset, axis) = viewMax - max;
    }
    return offset;
}

void ScrollView::SetContentPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 current = c->anchoredPosition();
    // A locked axis keeps its current position, whatever the caller computed for it.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) c->SetAnchoredPosition(position);
}

// 0 means the content's lower or left edge meets the view's, 1 the upper or right one. Content of
// 500 starting at -300 in a view from 0 to 200 hides 300 and gives 300 / 300 = 1. Content that
// fits has no range, so only 0 or 1 comes back.
float ScrollView::NormalizedOn(int axis) {
    const Rect view = ViewBounds(), bounds = ContentBounds();
    const float viewMin = At(view, axis), contentMin = At(bounds, axis);
    const float hidden = Size(bounds, axis) - Size(view, axis);
    if (hidden <= 0) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / hidden;
}

// The inverse of NormalizedOn. The value is not clamped, the horizontal and vertical switches are
// not consulted, and moves of 0.01 or less are ignored.
void ScrollView::SetNormalizedOn(int axis, float value) {
    RectTransform* c = content.Get();
    if (!c || std::isnan(value)) return;
    const Rect view = ViewBounds(), bounds = ContentBounds();
    const float hidden = Size(bounds, axis) - Size(view, axis);
    const float wantedMin = At(view, axis) - value * hidden;
    Vec2 position = c->anchoredPosition();
    const float move = wantedMin - At(bounds, axis);
    if (std::abs(move) <= 0.01f) return;
    At(position, axis) += move;
    c->SetAnchoredPosition(position);
    At(velocity_, axis) = 0;
}

Vec2 ScrollView::normalizedPosition() {
    return {NormalizedOn(0), NormalizedOn(1)};
}
void ScrollView::SetNormalizedPosition(Vec2 value) {
    SetNormalizedOn(0, value.x);
    SetNormalizedOn(1, value.y);
}
float ScrollView::horizontalNormalizedPosition() {
    return NormalizedOn(0);
}
void ScrollView::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedOn(0, value);
}
float ScrollView::verticalNormalizedPosition() {
    return NormalizedOn(1);
}
void ScrollView::SetVerticalNormalizedPosition(float value) {
    SetNormalizedOn(1, value);
}

void ScrollView::OnInitializePotentialDrag(PointerEventData&) {
    // Stops a glide as soon as a drag becomes possible, before one has begun.
    velocity_ = {};
}

void ScrollView::OnBeginDrag(PointerEventData& e) {
    RectTransform* v = viewRect();
    RectTransform* c = content.Get();
    if (!v || !c || !isActiveAndEnabled()) return;
    // From the press, so that the content point under the finger stays under it.
    pointerStart_ = v->ScreenToLocal(e.pressPosition);
    contentStart_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollView::OnDrag(PointerEventData& e) {
    RectTransform* v = viewRect();
    RectTransform* c = content.Get();
    if (!dragging_ || !v || !c || !isActiveAndEnabled()) return;
    const Vec2 pointer = v->ScreenToLocal(e.position);
    // Measured from the start of the drag, not from the last frame, so the rubber-band reduction
    // does not build up from one event to the next.
    Vec2 position = contentStart_ + (pointer - pointerStart_);
    const Vec2 offset = CalculateOffset(position - c->anchoredPosition());
    position = position + offset;
    // The offset has already brought the content back to the edge; elastic movement lets part of
    // the overshoot return. Dragged 100 too far in a 200 view, the offset is -100 and the content
    // ends about 43 past the edge.
    if (movementType == MovementType::ELASTIC) {
        const Rect view = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

// Drag events that still arrive after this are ignored until a new drag begins.
void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollView::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    // Unscaled time keeps the scrolling independent of the game's time scale.
    const float dt = Time::unscaledDeltaTime();
    Vec2 offset = CalculateOffset({});
    if (dt > 0 && !dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 start = c->anchoredPosition();
        Vec2 position = start;
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = At(velocity_, axis);
            if (movementType == MovementType::ELASTIC && At(offset, axis) != 0) {
                At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis),
                                                speed, elasticity, dt);
                if (std::abs(speed) < 1) {
                    speed = 0;
                    // Close enough: settle on the edge instead of creeping towards it forever.
                    if (std::abs(At(offset, axis)) < 0.05f)
                        At(position, axis) = At(start, axis) + At(offset, axis);
                }
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, whatever the frame
                // rate: at 0.25, half the speed is left after 0.5 seconds. Speeds below 1 are cut
                // to 0 so that the glide ends.
                speed *= std::pow(decelerationRate, dt);
                if (std::abs(speed) < 1) speed = 0;
                At(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        // Elastic content may glide past an edge and is sprung back in later frames; clamped
        // content is corrected before it is placed.
        if (movementType == MovementType::CLAMPED)
            position = position + CalculateOffset(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    // Must run before NotifyIfMoved overwrites prevPosition_. Blending evens out jumpy frames: a
    // dt of 0.02 takes a fifth of the new speed. A finger held still feeds in zeros, so the
    // content does not fly off on release.
    if (dragging_ && inertia && dt > 0 && hasPrev_) {
        const Vec2 moved = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vec2{Lerp(velocity_.x, moved.x, std::min(1.0f, dt * 10)),
                         Lerp(velocity_.y, moved.y, std::min(1.0f, dt * 10))};
    }
    NotifyIfMoved();
}

void ScrollView::NotifyIfMoved() {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vec2 position = c->anchoredPosition();
    const Rect view = ViewBounds(), bounds = ContentBounds();
    // Bounds are compared as well because a resize changes the normalised position without moving
    // the content. The first call always reports.
    if (!hasPrev_ || position != prevPosition_ || !(view == prevViewBounds_) ||
        !(bounds == prevContentBounds_)) {
        prevPosition_ = position;
        prevViewBounds_ = view;
        prevContentBounds_ = bounds;
        hasPrev_ = true;
        // Invoked after the state is stored, so a move made by a listener counts as a new change
        // at the next check.
        onValueChanged.Invoke(normalizedPosition());
    }
}

} // namespace engine::ui
