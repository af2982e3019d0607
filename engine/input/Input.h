#pragma once
// What game code reads about input: the touches, keys and mouse of this frame, the same for
// every reader of the frame (the snapshot is taken at the input point of the frame loop). When no
// input module runs (no event was ever fed) everything reads as released.

#include "engine/input/KeyCode.h"
#include "engine/input/LaneKeys.h"
#include "engine/input/Touch.h"

#include <array>
#include <vector>

namespace engine::input {

/// The input of the current frame.
class Input {
public:
    /// Number of touches this frame.
    static int touchCount();
    /// Touch by index (0..touchCount()-1); a touch with fingerId -1 out of range.
    static Touch GetTouch(int index);
    /// Every touch of this frame, in the order they began.
    static const std::vector<Touch>& touches();

    /// Mouse button (0 left, 1 right, 2 middle) held.
    static bool GetMouseButton(int button);
    /// Mouse button pressed this frame.
    static bool GetMouseButtonDown(int button);
    /// Mouse button released this frame.
    static bool GetMouseButtonUp(int button);
    /// Mouse position in screen pixels (bottom-left origin).
    static Vec2 mousePosition();

    /// Key held.
    static bool GetKey(KeyCode key);
    /// Key pressed this frame.
    static bool GetKeyDown(KeyCode key);
    /// Key released this frame.
    static bool GetKeyUp(KeyCode key);
    /// When the key's last press or release happened, in seconds of the run's clock (the event's
    /// own time, not the frame's); negative when no event said.
    static double GetKeyTime(KeyCode key);
    /// The back key (Escape, or the phone's back button) pressed this frame.
    static bool GetBackKeyDown() { return GetKeyDown(KeyCode::Escape); }

    /// Lane (0..3) held by one of its keys.
    static bool GetLane(int lane);
    /// Lane pressed this frame.
    static bool GetLaneDown(int lane);
    /// Lane released this frame.
    static bool GetLaneUp(int lane);
    /// Puts a key on a lane (0..3) or takes it off (-1); false for another lane number.
    static bool SetLaneKey(KeyCode key, int lane);
    /// Back to D F J K and Left Down Up Right.
    static void ResetLaneKeys();
    /// Screen points where held lane keys make touches (finger LANE_FINGER_BASE + lane).
    static void SetLaneTouchPositions(const std::array<Vec2, LANE_COUNT>& positions);
    /// Lane keys make no touches any more.
    static void ClearLaneTouchPositions();
};

} // namespace engine::input
