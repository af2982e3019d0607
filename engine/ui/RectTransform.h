#pragma once
// The rectangle of a UI element, laid out inside the rectangle of its parent. The anchors are
// normalised points of the parent's rectangle (min and max; apart they stretch the element with
// the parent), the pivot is the normalised point of the element that sits at its position, the
// anchored position is the pivot's offset from the anchor reference point, and the size delta is
// what the element adds to the distance between the anchors.
//
// Under a parent RectTransform the element drives its object's local position (x and y; z is
// left alone) from these values. Moving the transform directly (a tween of the local position, a
// re-parent that keeps the world position) is read back into the anchored position, so both views
// stay one. Inside a screen-space canvas world coordinates are screen pixels, so world corners are
// screen points.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

/// The two axes of a rectangle.
enum class Axis { HORIZONTAL, VERTICAL };

/// The layout rectangle of a UI object.
class RectTransform final : public Component {
public:
    ENGINE_COMPONENT(RectTransform)
    RectTransform() = default;
    /// A copy keeps its anchored position under whatever parent it is given.
    RectTransform(const RectTransform& other);

    /// The object's RectTransform, added when it has none (null without an object).
    static RectTransform* Ensure(GameObject* object);

    /// Lower-left anchor, normalised in the parent's rectangle.
    Vec2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 value);
    /// Upper-right anchor, normalised in the parent's rectangle.
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 value);
    /// Sets both anchors at once.
    void SetAnchors(Vec2 min, Vec2 max);
    /// Normalised point of the rectangle that sits at the element's position.
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 value);
    /// Position of the pivot relative to the anchor reference point.
    Vec2 anchoredPosition();
    void SetAnchoredPosition(Vec2 value);
    /// Size added to the distance between the anchors.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 value);
    /// Lower-left corner relative to the lower-left anchor.
    Vec2 offsetMin();
    void SetOffsetMin(Vec2 value);
    /// Upper-right corner relative to the upper-right anchor.
    Vec2 offsetMax();
    void SetOffsetMax(Vec2 value);
    /// Makes the rectangle `size` long on one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// The rectangle in the element's own space (the pivot at the origin).
    Rect rect() const;
    /// The RectTransform of the parent object, or null.
    RectTransform* parentRect() const;
    /// Corners in world space (screen pixels inside a screen-space canvas): bottom-left,
    /// top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 (&corners)[4]);
    /// The axis-aligned bounds of the world corners.
    Rect GetScreenRect();
    /// A world (screen) point in the element's own space, the space of rect().
    Vec2 ScreenToLocal(Vec2 screenPoint);
    /// True when a world (screen) point lies inside the rectangle.
    bool ContainsScreenPoint(Vec2 screenPoint);

    /// Pushes the layout into the transform, first reading back any direct move of it.
    void SyncTransform();
    /// SyncTransform with the parent's rectangle already known (the canvas layout pass).
    void SyncTransform(const Rect& parentRect, bool hasParent);
    /// Syncs every RectTransform from the topmost ancestor down to this one.
    void SyncChain();

private:
    // Marks the layout pass's work after a change (`shape`: size, anchors or pivot).
    void Changed(bool shape);
    Vec2 AnchorReference(const Rect& parentRect) const;
    Rect ParentRectOrEmpty() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};

    // What the last sync wrote, to tell a direct move of the transform from our own.
    bool synced_ = false;
    bool keepAnchored_ = false;
    Vec2 lastWritten_{};
    Vec2 lastReference_{};
    ObjectHandle lastParent_{};
};

} // namespace engine::ui
