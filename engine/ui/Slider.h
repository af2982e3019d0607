#pragma once
// A slider: a value between a minimum and a maximum, shown by a fill rectangle that stretches
// from the start edge and a handle at the value. Pressing the slider moves the value to the
// pointer, and dragging follows it at once (no drag threshold); pressing on the handle keeps the
// grip offset so the handle does not jump. The pointer is measured in the handle's slide area
// (the handle's parent), else the fill's parent, else the slider itself.

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

/// Which way the value grows.
enum class SliderDirection { LEFT_TO_RIGHT, RIGHT_TO_LEFT, BOTTOM_TO_TOP, TOP_TO_BOTTOM };

/// A draggable value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    ENGINE_COMPONENT(Slider)

    Ref<RectTransform> fillRect;   ///< stretched from the start edge to the value, or none
    Ref<RectTransform> handleRect; ///< placed at the value, or none
    SliderDirection direction = SliderDirection::LEFT_TO_RIGHT;
    bool wholeNumbers = false; ///< values are rounded to integers
    UiEvent<float> onValueChanged;

    /// The value at the start edge.
    float minValue() const { return minValue_; }
    void SetMinValue(float value) { SetRange(value, maxValue_); }
    /// The value at the end edge.
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value) { SetRange(minValue_, value); }
    /// Sets the range (the value is kept inside it, raising onValueChanged when it moves).
    void SetRange(float min, float max);
    /// The value, within the range.
    float value() const { return value_; }
    /// Sets the value (clamped, rounded for whole numbers); raises onValueChanged on a change.
    void SetValue(float value);
    /// The same without onValueChanged.
    void SetValueWithoutNotify(float value);
    /// The value as 0..1 of the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(Vec2 screenPoint);
    RectTransform* ClickRect() const;
    int AxisIndex() const;
    bool Reversed() const;

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
    float grabOffset_ = 0; ///< pointer distance from the handle centre along the axis, when grabbed
};

} // namespace engine::ui
