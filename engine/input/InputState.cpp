/*
 * Collects raw events between frames and turns them into a snapshot that stays fixed for the
 * frame. Push only queues; BeginFrame drops finished touches, clears the one-frame flags, replays
 * the events put off last time, then the new ones, and finally derives the lanes from the keys.
 * When a second change to a finger, key or button would hide the first, it is put off to the next
 * frame, so quick taps are still seen as a press and a release.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine::input {

namespace {
bool IsOver(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}
} // namespace

void InputState::Push(const InputEvent& event) {
    queue_.push_back(event);
}

void InputState::Reset() {
    // Key bindings and touch points are settings rather than input, so they are carried over the
    // wipe; queued and put-off events are lost.
    LaneKeys keys = laneKeys_;
    auto positions = lanePositions_;
    *this = InputState();
    laneKeys_ = keys;
    lanePositions_ = positions;
}

void InputState::ClearLaneTouchPositions() {
    lanePositions_.reset();
    // The touches are not erased here: a queued cancel lets readers see the Canceled phase in the
    // next frame.
    for (const Touch& t : touches_)
        if (t.fingerId >= LANE_FINGER_BASE && t.fingerId < LANE_FINGER_BASE + LANE_COUNT)
            Push(InputEvent::TouchCancel(t.fingerId));
}

// The pointer leads into touches_, so it must not be used after a touch has been added or erased.
Touch* InputState::FindTouch(int finger) {
    for (Touch& t : touches_)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

void InputState::BeginFrame() {
    // Touches that ended stayed listed for the whole previous frame so that readers could see the
    // end; now they can go.
    std::erase_if(touches_, [](const Touch& t) { return IsOver(t.phase); });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    keysDown_.reset();
    keysUp_.reset();
    buttonsDown_.reset();
    buttonsUp_.reset();
    keysChanged_.reset();
    keysDeferred_.reset();
    buttonsChanged_.reset();
    buttonsDeferred_.reset();
    fingersDeferred_.clear();

    // Taken out first because Process may add to deferred_ again during the loop. Old events run
    // ahead of the queue, which keeps them in the order they arrived.
    std::vector<InputEvent> events = std::move(deferred_);
    deferred_.clear();
    events.insert(events.end(), queue_.begin(), queue_.end());
    queue_.clear();
    for (const InputEvent& e : events) Process(e);
    UpdateLanes();
}

void InputState::Process(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
    case T::TouchDown:
    case T::TouchMove:
    case T::TouchUp:
    case T::TouchCancel:
        ProcessTouch(e);
        break;
    case T::KeyDown:
    case T::KeyUp:
        ProcessKey(e);
        break;
    case T::MouseDown:
    case T::MouseUp:
        ProcessButton(e);
        break;
    case T::MouseMove:
        mousePosition_ = e.position;
        break;
    case T::CancelAll:
        CancelEverything(e.time);
        break;
    }
}

void InputState::ProcessTouch(const InputEvent& e) {
    using T = InputEvent::Type;
    auto defer = [&] {
        fingersDeferred_.insert(e.finger);
        deferred_.push_back(e);
    };
    // Once one event of a finger waits, its later ones wait too, or they would overtake it. A down
    // and an up in one frame give Began now and Ended in the next.
    if (fingersDeferred_.contains(e.finger)) return defer();
    Touch* t = FindTouch(e.finger);
    if (t && IsOver(t->phase)) return defer(); // its end must be seen before anything else
    switch (e.type) {
    case T::TouchDown:
        if (!t) {
            touches_.push_back({e.finger, e.position, {}, TouchPhase::Began, e.time});
            return;
        }
        [[fallthrough]]; // a second down of a held finger only moves it
    case T::TouchMove:
        if (!t) return;
        // A touch that began this frame keeps its phase and a zero delta, and only its position
        // follows. Otherwise moves add up: x going from 10 to 13 to 18 gives a delta of 8.
        if (t->phase != TouchPhase::Began && !(e.position == t->position)) {
            t->deltaPosition = t->deltaPosition + (e.position - t->position);
            t->phase = TouchPhase::Moved;
            t->time = e.time;
        }
        t->position = e.position;
        return;
    case T::TouchUp:
    case T::TouchCancel:
        if (!t) return;
        if (t->phase == TouchPhase::Began) return defer(); // Began must be seen for a frame
        if (e.hasPosition) {
            t->deltaPosition = t->deltaPosition + (e.position - t->position);
            t->position = e.position;
        }
        t->phase = e.type == T::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        t->time = e.time;
        return;
    default:
        return;
    }
}

void InputState::ProcessKey(const InputEvent& e) {
    auto i = static_cast<std::size_t>(e.key);
    if (e.key == KeyCode::None || i >= keys_.size()) return;
    const bool down = e.type == InputEvent::Type::KeyDown;
    // Press, release and press within one frame take three: the first press now, the release next,
    // the second press after that. A repeated press with nothing waiting is not put off, since it
    // changes nothing.
    if (keysDeferred_[i] || (keys_[i] != down && keysChanged_[i])) {
        keysDeferred_[i] = true;
        deferred_.push_back(e);
        return;
    }
    if (keys_[i] == down) return; // repeat, or a release of a key never pressed
    keys_[i] = down;
    keyTimes_[i] = e.time;
    (down ? keysDown_ : keysUp_)[i] = true;
    keysChanged_[i] = true;
}

void InputState::ProcessButton(const InputEvent& e) {
    if (e.button < 0 || e.button >= MOUSE_BUTTON_COUNT) return;
    auto i = static_cast<std::size_t>(e.button);
    const bool down = e.type == InputEvent::Type::MouseDown;
    if (buttonsDeferred_[i] || (buttons_[i] != down && buttonsChanged_[i])) {
        buttonsDeferred_[i] = true;
        deferred_.push_back(e);
        return;
    }
    // The position is taken even when the button state does not change. A put-off event returns
    // above, so its position counts only once it is replayed.
    mousePosition_ = e.position;
    if (buttons_[i] == down) return;
    buttons_[i] = down;
    (down ? buttonsDown_ : buttonsUp_)[i] = true;
    buttonsChanged_[i] = true;
}

// Sends ordinary cancels and releases through the usual handlers, so the limit on changes per
// frame holds here too: a touch or key that began this frame is released in a later one.
void InputState::CancelEverything(double time) {
    auto at = [time](InputEvent e) {
        e.time = time;
        return e;
    };
    std::vector<int> fingers;
    for (const Touch& t : touches_) fingers.push_back(t.fingerId);
    for (int f : fingers) ProcessTouch(at(InputEvent::TouchCancel(f)));
    // Keys with waiting events are included even if they are up now, because a waiting press would
    // otherwise leave them held.
    for (int k = 1; k < KEY_CODE_COUNT; ++k)
        if (keys_[static_cast<std::size_t>(k)] || keysDeferred_[static_cast<std::size_t>(k)])
            ProcessKey(at(InputEvent::Key(static_cast<KeyCode>(k), false)));
    for (int b = 0; b < MOUSE_BUTTON_COUNT; ++b)
        if (buttons_[static_cast<std::size_t>(b)] || buttonsDeferred_[static_cast<std::size_t>(b)])
            ProcessButton(at(InputEvent::Mouse(b, false, mousePosition_)));
}

void InputState::UpdateLanes() {
    // Copied before the reset, as the previous lanes are needed to tell a press or release from a
    // hold.
    lanesBefore_ = lanes_;
    lanes_.reset();
    // A lane's touch takes the time of the key change that made it: the latest press of a key
    // of that lane, or the release of its last key.
    std::array<double, LANE_COUNT> laneTimes;
    laneTimes.fill(-1);
    for (int k = 1; k < KEY_CODE_COUNT; ++k) {
        int lane = laneKeys_.LaneOf(static_cast<KeyCode>(k));
        if (lane < 0) continue;
        const auto ki = static_cast<std::size_t>(k);
        const auto li = static_cast<std::size_t>(lane);
        // With several keys on a lane, it stays held until the last of them is released.
        if (keys_[ki]) lanes_[li] = true;
        if (keysDown_[ki] || keysUp_[ki]) laneTimes[li] = std::max(laneTimes[li], keyTimes_[ki]);
    }
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        const int finger = LANE_FINGER_BASE + lane;
        // Looked up by finger number so that a lane whose touch is still listed does not get a
        // second one with the same number.
        Touch* t = FindTouch(finger);
        if (GetLaneDown(lane) && lanePositions_ && !t)
            touches_.push_back({finger,
                                (*lanePositions_)[static_cast<std::size_t>(lane)],
                                {},
                                TouchPhase::Began,
                                laneTimes[static_cast<std::size_t>(lane)]});
        else if (GetLaneUp(lane) && t && !IsOver(t->phase)) {
            // Needs no putting off: lanes are worked out once per frame, so a release comes at
            // least one frame after the press that made the touch.
            t->phase = TouchPhase::Ended;
            t->time = laneTimes[static_cast<std::size_t>(lane)];
        }
    }
}

} // namespace engine::input
