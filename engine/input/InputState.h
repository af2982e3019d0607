#pragma once
// The input of one frame. Raw events are queued as they come; BeginFrame turns them into a
// snapshot that every reader of the frame sees alike. Each touch, key and mouse button changes
// state at most once per frame, so nothing is lost between two frames: a touch that begins and
// ends before the next frame shows Began in one frame and Ended in the next, a key pressed and
// released shows down in one frame and up in the next. The events a frame could not take wait,
// in order, for the following one.
//
// Lane keys (LaneKeys.h) make lanes held, pressed and released; when the game sets the screen
// points of the lanes, a held lane is also a touch there (finger LANE_FINGER_BASE + lane), so
// that keyboard play goes through the same touch code.

#include "engine/input/InputEvent.h"
#include "engine/input/LaneKeys.h"
#include "engine/input/Touch.h"

#include <array>
#include <bitset>
#include <optional>
#include <set>
#include <vector>

namespace engine::input {

/// Finger id of the touch a held lane key makes: LANE_FINGER_BASE + lane.
inline constexpr int LANE_FINGER_BASE = 100;
/// Mouse buttons tracked (left, right, middle).
inline constexpr int MOUSE_BUTTON_COUNT = 3;

/// Queued events and the snapshot of the current frame.
class InputState {
public:
    /// Queues an event for the next snapshot.
    void Push(const InputEvent& event);
    /// Takes the snapshot of a new frame from the queued events.
    void BeginFrame();
    /// Forgets every event, touch and held key (the lane keys stay).
    void Reset();

    /// Touches of this frame, in the order they began.
    const std::vector<Touch>& touches() const { return touches_; }
    /// Key held this frame.
    bool GetKey(KeyCode key) const { return Bit(keys_, key); }
    /// Key went down this frame.
    bool GetKeyDown(KeyCode key) const { return Bit(keysDown_, key); }
    /// Key went up this frame.
    bool GetKeyUp(KeyCode key) const { return Bit(keysUp_, key); }
    /// Run-clock time (seconds) of the key's last press or release event; negative when unknown.
    double GetKeyTime(KeyCode key) const {
        const auto i = static_cast<std::size_t>(key);
        return i < keyTimes_.size() ? keyTimes_[i] : -1.0;
    }
    /// Mouse button (0 left, 1 right, 2 middle) held this frame.
    bool GetMouseButton(int button) const { return Bit(buttons_, button); }
    bool GetMouseButtonDown(int button) const { return Bit(buttonsDown_, button); }
    bool GetMouseButtonUp(int button) const { return Bit(buttonsUp_, button); }
    /// Last known mouse position (screen pixels).
    Vec2 mousePosition() const { return mousePosition_; }
    /// Lane (0..3) held by one of its keys this frame.
    bool GetLane(int lane) const { return Bit(lanes_, lane); }
    /// Lane became held this frame.
    bool GetLaneDown(int lane) const { return Bit(lanes_, lane) && !Bit(lanesBefore_, lane); }
    /// Lane stopped being held this frame.
    bool GetLaneUp(int lane) const { return !Bit(lanes_, lane) && Bit(lanesBefore_, lane); }

    /// The keys of the lanes.
    LaneKeys& laneKeys() { return laneKeys_; }
    /// Screen points where held lanes touch; from the next lane press on.
    void SetLaneTouchPositions(const std::array<Vec2, LANE_COUNT>& positions) { lanePositions_ = positions; }
    /// No more lane touches; the ones held are canceled in the next snapshot.
    void ClearLaneTouchPositions();

private:
    template <std::size_t N, class I>
    static bool Bit(const std::bitset<N>& bits, I index) {
        auto i = static_cast<std::size_t>(index);
        return i < N && bits[i];
    }
    void Process(const InputEvent& event);
    void ProcessTouch(const InputEvent& event);
    void ProcessKey(const InputEvent& event);
    void ProcessButton(const InputEvent& event);
    void CancelEverything(double time);
    void UpdateLanes();
    Touch* FindTouch(int finger);

    std::vector<InputEvent> queue_;
    std::vector<InputEvent> deferred_;
    // What already changed in the frame being built, and what must wait for the next one.
    std::set<int> fingersDeferred_;
    std::bitset<KEY_CODE_COUNT> keysChanged_, keysDeferred_;
    std::bitset<MOUSE_BUTTON_COUNT> buttonsChanged_, buttonsDeferred_;

    std::vector<Touch> touches_;
    std::bitset<KEY_CODE_COUNT> keys_, keysDown_, keysUp_;
    std::array<double, KEY_CODE_COUNT> keyTimes_{}; // event time of each key's last change
    std::bitset<MOUSE_BUTTON_COUNT> buttons_, buttonsDown_, buttonsUp_;
    Vec2 mousePosition_{};
    std::bitset<LANE_COUNT> lanes_, lanesBefore_;
    LaneKeys laneKeys_;
    std::optional<std::array<Vec2, LANE_COUNT>> lanePositions_;
};

} // namespace engine::input
