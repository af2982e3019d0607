#pragma once
// One drag as a steering control: the first touch of the frame (a finger, or the mouse, which the
// input module maps to a touch), or, on a desktop without a finger, the Left and Right arrow keys.
// A key press starts a drag at `keyAnchor`, holding a key moves that virtual finger sideways at
// `keyPixelsPerSecond`, and letting both keys go ends it: the game reads both the same way.
// Call Update once per frame before reading.

#include "engine/core/Math.h"

namespace engine::input {

/// The state of one drag this frame.
class DragInput {
public:
    /// Where a key drag starts, in screen pixels (the logical screen's lower middle by default).
    Vec2 keyAnchor{540, 480};
    /// How fast a held arrow key moves the virtual finger.
    float keyPixelsPerSecond = 700.0f;

    /// Reads this frame's touches and keys.
    void Update(float deltaTime);
    /// The drag began this frame.
    bool began() const { return began_; }
    /// A drag is on (also in the frame it began, not in the one it ended).
    bool held() const { return held_; }
    /// The drag ended this frame.
    bool ended() const { return ended_; }
    /// Where the finger (real or virtual) is.
    Vec2 position() const { return position_; }
    /// The drag comes from the arrow keys.
    bool fromKeys() const { return source_ == Source::KEYS; }

private:
    enum class Source { NONE, TOUCH, KEYS };
    Source source_ = Source::NONE;
    int fingerId_ = -1;
    bool began_ = false, held_ = false, ended_ = false;
    Vec2 position_{};
};

} // namespace engine::input
