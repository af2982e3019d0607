#pragma once
// Routes the pointers of each frame to the UI, once per frame after the input snapshot and before
// Update (the UI system calls Process). A touch goes to the topmost UI object under it: down, up
// and click to the handlers found from there upwards, enter and exit as it moves, and a drag once
// it moves past the drag threshold (a drag taken by another object, such as the scroll view
// around a button, cancels the press so the button does not click).
//
// A touch that began on the UI belongs to the UI for its whole life: game code that reads
// touches asks IsTouchTaken (or IsPointerOverUI for where a finger is now) and leaves such
// touches alone. The touches that held lane keys make are keyboard play and never reach the UI.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

#include <map>

namespace engine::ui {

/// The run's pointer router.
class EventSystem {
public:
    /// The run's event system.
    static EventSystem& Instance();

    /// Screen pixels a press must move before it becomes a drag.
    float pixelDragThreshold = 10;
    /// Seconds within which a second click counts as a repeat (clickCount).
    float multiClickTime = 0.3f;

    /// True when the finger's touch is over a UI raycast target this frame.
    static bool IsPointerOverUI(int fingerId);
    /// True when the finger's touch began on the UI: the UI owns it until it ends (the frame it
    /// ends included), and play must not act on it.
    static bool IsTouchTaken(int fingerId);

    /// Routes this frame's touches and then the keyboard edits to the focused field.
    void Process();
    /// Ends every pointer (with exit and end of drag, without clicks) and forgets the selection.
    void Reset();

    /// The selected object (a focused text field), or null.
    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    /// Selects an object (or none): the old one hears OnDeselect, the new one OnSelect.
    void SetSelectedGameObject(GameObject* object);

    /// The state of a finger's pointer, or null when it is not down.
    const PointerEventData* PointerData(int fingerId) const;

private:
    struct Pointer {
        PointerEventData data;
        bool taken = false;
        bool overUi = false;
        bool ended = false;
    };
    EventSystem() = default;
    void Press(Pointer& p, GameObject* hit);
    void Move(Pointer& p, GameObject* hit);
    void Release(Pointer& p, GameObject* hit, bool allowClick);
    void EnterExit(PointerEventData& data, GameObject* target);
    void DeliverTextEdits();

    std::map<int, Pointer> pointers_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

} // namespace engine::ui
