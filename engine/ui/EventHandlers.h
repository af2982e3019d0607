#pragma once
// The interfaces a component implements to hear about pointers. The event system sends each
// event to the first object, from the one under the pointer upwards, that has an enabled
// component implementing it, and there to every such component of that object. Enter and exit go
// to every object between the old and the new object under the pointer.

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

/// The pointer went down on the object.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    /// Called by the event system.
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

/// The pointer that went down on the object was released (anywhere).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    /// Called by the event system.
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

/// The pointer went down and up on the object without being taken by a drag elsewhere.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// Called by the event system.
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

/// The pointer came over the object or one of its children.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    /// Called by the event system.
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

/// The pointer left the object and its children (or was lifted).
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    /// Called by the event system.
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

/// A drag may start from this press (a handler may clear useDragThreshold to start it at once).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    /// Called by the event system.
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

/// The pointer moved past the drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    /// Called by the event system.
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

/// The dragging pointer moved.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// Called by the event system.
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

/// The dragging pointer was released.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    /// Called by the event system.
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

/// The object became the selected one (a text field takes the keyboard).
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    /// Called by the event system.
    virtual void OnSelect() = 0;
};

/// The object stopped being the selected one.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    /// Called by the event system.
    virtual void OnDeselect() = 0;
};

} // namespace engine::ui
