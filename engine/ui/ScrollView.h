#pragma once
// A scroll view: a content rectangle moved inside a viewport by dragging, horizontally,
// vertically or both. Released, the content keeps moving and slows down (inertia), and content
// dragged past its edges springs back (elastic) or is stopped at them (clamped). The normalised
// position is 0..1 on each axis: 0 at the left or bottom end, 1 at the right or top end.
//
// Positions are those of the content's anchored position in the viewport, so the content should
// be a child of the viewport (the view itself when no viewport is set).

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

/// What happens at the content's edges.
enum class MovementType { UNRESTRICTED, ELASTIC, CLAMPED };

/// A draggable view onto a larger content.
class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    ENGINE_COMPONENT(ScrollView)

    Ref<RectTransform> content;  ///< what scrolls
    Ref<RectTransform> viewport; ///< what it is seen through (the view's own rectangle when none)
    bool horizontal = true;      ///< scrolls left and right
    bool vertical = true;        ///< scrolls up and down
    MovementType movementType = MovementType::ELASTIC; ///< what happens at the edges
    float elasticity = 0.1f;                           ///< seconds the spring back takes, roughly
    bool inertia = true;                               ///< keep moving after release
    float decelerationRate = 0.135f;                   ///< fraction of the speed left after one second
    UiEvent<Vec2> onValueChanged; ///< the normalised position, whenever the content moved

    /// The normalised position on both axes.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 value);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);

    /// Content speed in units per second.
    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 value) { velocity_ = value; }
    /// Stops the inertia.
    void StopMovement() { velocity_ = {}; }
    /// True while a pointer drags the content.
    bool isDragging() const { return dragging_; }

    /// The viewport rectangle in use.
    RectTransform* viewRect() const;
    /// The content's bounds in the viewport's space.
    Rect ContentBounds() const;
    /// The viewport's bounds in its own space.
    Rect ViewBounds() const;

    void LateUpdate() override;
    void OnDisable() override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    float NormalizedOn(int axis);
    void SetNormalizedOn(int axis, float value);
    /// How far the content must move (after moving by `delta`) to be back inside its limits.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    void NotifyIfMoved();

    bool dragging_ = false;
    Vec2 velocity_{};
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    Vec2 prevPosition_{};
    bool hasPrev_ = false;
    Rect prevContentBounds_{};
    Rect prevViewBounds_{};
};

} // namespace engine::ui
