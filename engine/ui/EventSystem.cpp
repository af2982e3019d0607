/*
 * Turns each frame's touches into handler calls, keeping one record per finger from its first
 * sight until the frame after its end. Process raycasts each touch and lets its phase choose
 * between press, move and release; all three pass through the enter and exit step, so hover is
 * updated whatever the phase. Press picks the click and drag targets, Move may turn the press into
 * a drag, and Release settles both. Text edits go to the selected field last.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/time/Time.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiRaycaster.h"

#include <set>
#include <vector>

namespace engine::ui {

namespace {
using input::TouchPhase;

// The objects from `object` up to the root.
std::vector<GameObject*> Chain(GameObject* object) {
    std::vector<GameObject*> out;
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        out.push_back(t->gameObject());
    return out;
}
bool Contains(const std::vector<GameObject*>& v, const GameObject* go) {
    for (const GameObject* g : v)
        if (g == go) return true;
    return false;
}
} // namespace

EventSystem& EventSystem::Instance() {
    static EventSystem instance;
    return instance;
}

bool EventSystem::IsPointerOverUI(int fingerId) {
    auto& self = Instance();
    auto it = self.pointers_.find(fingerId);
    return it != self.pointers_.end() && it->second.overUi;
}

bool EventSystem::IsTouchTaken(int fingerId) {
    auto& self = Instance();
    auto it = self.pointers_.find(fingerId);
    return it != self.pointers_.end() && it->second.taken;
}

// The result points into the map, so it must not be kept past the Process or Reset that erases the
// finger's entry.
const PointerEventData* EventSystem::PointerData(int fingerId) const {
    auto it = pointers_.find(fingerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::Process() {
    // Ended pointers are dropped at the start of the next pass, not when they end, so queries
    // during the frame of the end still find them.
    std::erase_if(pointers_, [](const auto& kv) { return kv.second.ended; });
    std::set<int> seen;
    // A copy: handlers may run scripts or read input, but the frame's touches stay fixed.
    const std::vector<input::Touch> touches = input::Input::touches();
    for (const input::Touch& touch : touches) {
        // Touches that held lane keys make are keyboard play, not pointers: the UI leaves them.
        if (touch.fingerId >= input::LANE_FINGER_BASE) continue;
        seen.insert(touch.fingerId);
        const UiHit hit = RaycastUi(touch.position);
        auto [it, isNew] = pointers_.try_emplace(touch.fingerId);
        Pointer& p = it->second;
        p.overUi = hit.gameObject != nullptr;
        if (isNew) {
            p.data.fingerId = touch.fingerId;
            p.data.position = touch.position;
        }
        // A new pointer had its position set just above, so its first delta is zero and not a jump
        // from the origin.
        p.data.delta = touch.position - p.data.position;
        p.data.position = touch.position;
        const Ref<GameObject> target = hit.gameObject; // handlers may destroy it
        switch (touch.phase) {
        case TouchPhase::Began:
            Press(p, target.Get());
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // A touch that was down before the UI saw it only hovers.
            Move(p, target.Get());
            break;
        case TouchPhase::Ended:
            // The last movement is applied before the release, so a drag can still begin, and
            // cancel the click, in the frame the finger lifts.
            Move(p, target.Get());
            Release(p, target.Get(), true);
            p.ended = true;
            break;
        case TouchPhase::Canceled:
            Release(p, target.Get(), false);
            p.ended = true;
            break;
        }
    }
    // Fingers that vanished without an end (input reset): end them quietly.
    for (auto& [finger, p] : pointers_)
        if (!seen.count(finger) && !p.ended) {
            Release(p, nullptr, false);
            p.ended = true;
            // Unlike a touch that ended normally, a vanished one stops counting as taken at once.
            p.taken = false;
            p.overUi = false;
        }
    // Edits come after the touches, so a field focused by a tap in this frame already receives
    // this frame's typing.
    DeliverTextEdits();
}

// Handlers may destroy any object, the one under the pointer included: every object is held
// by a Ref across calls and read again after them.
void EventSystem::Press(Pointer& p, GameObject* hitObject) {
    PointerEventData& d = p.data;
    const Ref<GameObject> hit = hitObject;
    // Set only at the press, so a finger that slides onto the UI later is over it but not taken.
    p.taken = hitObject != nullptr;
    d.pressPosition = d.position;
    d.delta = {};
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.pointerCurrentRaycast = hit;
    EnterExit(d, hit.Get());

    // Pressing anything that is not the selected object's select handler drops the selection.
    if (GetEventHandler<ISelectHandler>(hit.Get()) != selected_.Get()) SetSelectedGameObject(nullptr);

    // The object that handles the press is preferred; without one, the click handler's object
    // becomes the press target, so that a widget that only listens for clicks can still be
    // clicked.
    Ref<GameObject> pressed =
        ExecuteHierarchy<IPointerDownHandler>(hit.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hit.Get());
    const float now = static_cast<float>(Time::unscaledTime());
    // The gap is measured from the previous press on the same object. With 0.3 seconds, presses at
    // 1.0, 1.2 and 1.4 count 1, 2 and 3, and one at 2.0 starts again at 1.
    if (pressed && pressed == d.pointerPress && now - d.clickTime < multiClickTime)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = hit;

    // The drag target is looked up separately from the press target, so a button inside a scroll
    // view can have the press while the view waits for a drag.
    d.pointerDrag = GetEventHandler<IDragHandler>(hit.Get());
    if (GameObject* drag = d.pointerDrag.Get())
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(Pointer& p, GameObject* hit) {
    PointerEventData& d = p.data;
    d.pointerCurrentRaycast = hit;
    EnterExit(d, hit);
    if (!d.pointerDrag) return;
    const bool moved = d.delta.x != 0 || d.delta.y != 0;
    bool began = false;
    // The distance is taken from the press position, not from the last frame, so slow movement
    // adds up: with a threshold of 10, a finger now 6 across and 8 up from its press starts the
    // drag.
    if (!d.dragging && moved &&
        (!d.useDragThreshold || (d.position - d.pressPosition).Length() >= pixelDragThreshold)) {
        Execute<IBeginDragHandler>(d.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        began = true;
    }
    if (!d.dragging) return;
    // Another object took the drag: the press is over and will not click.
    if (d.pointerPress && d.pointerPress != d.pointerDrag) {
        Execute<IPointerUpHandler>(d.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    // The target is tested again because the begin or up handlers may have destroyed it. A finger
    // held still sends no drag calls.
    if ((moved || began) && d.pointerDrag)
        Execute<IDragHandler>(d.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(Pointer& p, GameObject* hitObject, bool allowClick) {
    PointerEventData& d = p.data;
    const Ref<GameObject> hit = hitObject;
    if (const Ref<GameObject> press = d.pointerPress) {
        Execute<IPointerUpHandler>(press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        // A click needs the release to resolve to the same object as the press, so sliding off a
        // button before lifting does not click it. The press is tested again in case its up
        // handler destroyed it.
        if (allowClick && d.eligibleForClick && press &&
            press.Get() == GetEventHandler<IPointerClickHandler>(hit.Get()))
            Execute<IPointerClickHandler>(press.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.pointerDrag && d.dragging)
        Execute<IEndDragHandler>(d.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    // The press and drag are cleared before the exit calls, so exit handlers see a pointer that
    // holds nothing.
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    d.eligibleForClick = false;
    // A lifted finger hovers over nothing.
    EnterExit(d, nullptr);
}

// Compares the two ancestor chains and notifies only where they differ. Moving between two buttons
// of one panel exits the first and enters the second, while the panel hears nothing. Both lists
// run from the innermost object upwards.
void EventSystem::EnterExit(PointerEventData& d, GameObject* target) {
    GameObject* old = d.pointerEnter.Get();
    if (old == target) return;
    const std::vector<GameObject*> oldChain = Chain(old), newChain = Chain(target);
    // Handles: an exit or enter handler may destroy objects of either chain.
    std::vector<Ref<GameObject>> exits, enters;
    for (GameObject* go : oldChain)
        if (!Contains(newChain, go)) exits.emplace_back(go);
    for (GameObject* go : newChain)
        if (!Contains(oldChain, go)) enters.emplace_back(go);
    // Stored before any call, so handlers already read the new object as the one under the
    // pointer.
    d.pointerEnter = target;
    for (const auto& ref : exits)
        if (GameObject* go = ref.Get())
            Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    for (const auto& ref : enters)
        if (GameObject* go = ref.Get())
            Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // A call made from inside a select or deselect handler returns here without changing the
    // selection.
    if (selecting_ || object == selected_.Get()) return;
    selecting_ = true;
    GameObject* old = selected_.Get();
    selected_ = object;
    // The flag keeps a handler that selects again from recursing; the last request stands.
    if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // The deselect handler may have destroyed the new object; the handle then reads null and the
    // select call is skipped.
    if (object && selected_.Get() == object)
        Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

void EventSystem::DeliverTextEdits() {
    // The edits are taken before the focus test, so those that find no focused field are dropped
    // and do not turn up later in another one.
    std::vector<TextEdit> edits = TextInput::TakeEdits();
    if (edits.empty()) return;
    GameObject* selected = selected_.Get();
    InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
    if (!field || !field->isFocused()) return;
    Ref<InputField> ref(field);
    for (const TextEdit& e : edits) {
        // Applying an edit may destroy the field, so the handle is tested before each one.
        if (!ref) return;
        ref->ApplyEdit(e);
    }
}

void EventSystem::Reset() {
    // Releases run while the records still exist, since handlers receive references into them; the
    // map is cleared afterwards. The selection is then dropped without a deselect call.
    for (auto& [finger, p] : pointers_)
        if (!p.ended) Release(p, nullptr, false);
    pointers_.clear();
    selected_ = nullptr;
    selecting_ = false;
}

} // namespace engine::ui
