/*
 * Keeps a number inside a range and converts it both ways between pointer positions and the
 * anchors of the fill and handle. Setters and drags end in Set, which limits the value, stores it,
 * redraws and then notifies if asked. A press either records a grip offset or moves the value, and
 * later drags subtract that offset.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
float Get(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void Put(Vec2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}
} // namespace

int Slider::AxisIndex() const {
    return direction == SliderDirection::LEFT_TO_RIGHT || direction == SliderDirection::RIGHT_TO_LEFT ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RIGHT_TO_LEFT || direction == SliderDirection::TOP_TO_BOTTOM;
}

void Slider::SetRange(float min, float max) {
    minValue_ = min;
    maxValue_ = max;
    Set(value_, true);
    // Set returns early when the value stays put, yet its place in the range may have changed: 5
    // moves from 0.5 to 0.25 when 0..10 becomes 0..20.
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    if (minValue_ == maxValue_) return 0;
    // Also holds when the minimum is the larger bound: 8 in 10..0 gives -2 / -10 = 0.2.
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
    Set(Lerp(minValue_, maxValue_, std::clamp(n, 0.0f, 1.0f)), true);
}

void Slider::Set(float v, bool notify) {
    // NaN compares unequal even to itself, so it would pass the change test below on every call.
    if (std::isnan(v)) return;
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    float next = std::clamp(v, lo, hi);
    // Rounding can step outside a fractional range: with 0..2.5, 2.5 rounds to 3 and is brought
    // back to 2.
    if (wholeNumbers) next = std::clamp(std::round(next), std::ceil(lo), std::floor(hi));
    if (next == value_) return;
    // Stored before the event, so a listener reads the new value, and one that sets the same value
    // again stops at the test above.
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = AxisIndex();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vec2 min{0, 0}, max{1, 1};
        // At 0.25 the fill spans 0.75..1 when reversed, otherwise 0..0.25.
        if (Reversed())
            Put(min, axis, 1 - n);
        else
            Put(max, axis, n);
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vec2 min{0, 0}, max{1, 1};
        const float at = Reversed() ? 1 - n : n;
        // Equal anchors pin the handle to one point along the axis, while it still spans the
        // parent across it.
        Put(min, axis, at);
        Put(max, axis, at);
        handle->SetAnchors(min, max);
    }
}

// Anchors are fractions of the parent's rectangle, so the pointer is measured in that same
// rectangle.
RectTransform* Slider::ClickRect() const {
    if (RectTransform* h = handleRect.Get())
        if (RectTransform* area = h->parentRect()) return area;
    if (RectTransform* f = fillRect.Get())
        if (RectTransform* area = f->parentRect()) return area;
    return GetComponent<RectTransform>();
}

void Slider::UpdateDrag(Vec2 screenPoint) {
    RectTransform* area = ClickRect();
    if (!area) return;
    const Rect r = area->rect();
    const int axis = AxisIndex();
    const float size = axis == 0 ? r.width : r.height;
    if (size <= 0) return;
    const float start = axis == 0 ? r.x : r.y;
    const float local = Get(area->ScreenToLocal(screenPoint), axis) - grabOffset_;
    // With start -50, size 200 and local 25, this gives 75 / 200 = 0.375, or 0.625 once reversed.
    const float n = std::clamp((local - start) / size, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    // Cleared so that a press beside the handle does not inherit the offset of an earlier grab.
    grabOffset_ = 0;
    RectTransform* handle = handleRect.Get();
    RectTransform* area = ClickRect();
    if (handle && area && handle->ContainsScreenPoint(e.position)) {
        // Grab the handle where it was touched instead of centring it under the finger.
        Vec3 corners[4];
        handle->GetWorldCorners(corners);
        // The midpoint of two opposite corners is the centre even when the handle is turned.
        const Vec2 centre = area->ScreenToLocal(((corners[0] + corners[2]) * 0.5f).xy());
        grabOffset_ = Get(area->ScreenToLocal(e.position), AxisIndex()) - Get(centre, AxisIndex());
        return;
    }
    UpdateDrag(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    // Checked on each drag, as the slider can be disabled while held.
    if (!IsInteractable()) return;
    UpdateDrag(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

} // namespace engine::ui
