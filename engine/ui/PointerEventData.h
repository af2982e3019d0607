#pragma once
// What the event system tells a handler about one pointer (a finger on the screen).

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {

/// One pointer's state as its handlers see it.
struct PointerEventData {
    int fingerId = -1;    ///< the touch's finger
    Vec2 position{};      ///< screen pixels, origin bottom-left
    Vec2 delta{};         ///< movement since the previous frame
    Vec2 pressPosition{}; ///< where the pointer went down

    Ref<GameObject> pointerCurrentRaycast; ///< the UI object under the pointer now, or none
    Ref<GameObject> pointerEnter;          ///< the object the pointer last entered
    Ref<GameObject> pointerPress;          ///< the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;       ///< the object hit when the pointer went down
    Ref<GameObject> pointerDrag;           ///< the object that takes the drag

    bool eligibleForClick = false; ///< the release still counts as a click
    bool dragging = false;         ///< a drag has begun
    bool useDragThreshold = true;  ///< a handler of the potential drag may start it at once
    int clickCount = 0;            ///< clicks in a row (quick repeats)
    float clickTime = -1;          ///< unscaled time of the last click
};

} // namespace engine::ui
