#pragma once
// One finger on the screen as game code sees it during a frame. Positions are screen pixels of
// the logical screen (1080 x 1920 unless the window says otherwise), origin at the bottom left,
// y up, like the world and the UI.

#include "engine/core/Math.h"

namespace engine::input {

/// Where a touch is in its life. A touch goes Began -> (Moved | Stationary)* -> Ended or
/// Canceled, one phase per frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A touch of this frame.
struct Touch {
    int fingerId = -1;    ///< stable while the finger is down; freed ids are reused
    Vec2 position{};      ///< screen pixels, bottom-left origin
    Vec2 deltaPosition{}; ///< movement since the previous frame
    TouchPhase phase = TouchPhase::Canceled;
    /// Run-clock seconds of the event that gave this frame's phase (Began, Moved, Ended,
    /// Canceled); for a lane key's touch, the key event's. Negative when the source gave no time.
    double time = -1;
};

/// "Began", "Moved", ... (for logs and test messages).
const char* TouchPhaseName(TouchPhase phase);

} // namespace engine::input
