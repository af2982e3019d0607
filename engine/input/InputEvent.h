#pragma once
// A raw input event, as it arrives between frames (from the window or a script). The input
// state turns the events of a frame into that frame's snapshot.

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine::input {

/// One raw input event. Positions are screen pixels (see Touch.h).
struct InputEvent {
    enum class Type {
        TouchDown,   ///< finger, position
        TouchMove,   ///< finger, position
        TouchUp,     ///< finger, position when hasPosition
        TouchCancel, ///< finger
        KeyDown,     ///< key
        KeyUp,       ///< key
        MouseDown,   ///< button, position
        MouseUp,     ///< button, position
        MouseMove,   ///< position
        CancelAll,   ///< focus lost: every touch is canceled, every key and button released
    };
    Type type = Type::TouchDown;
    int finger = 0;
    Vec2 position{};
    bool hasPosition = true;
    KeyCode key = KeyCode::None;
    int button = 0; ///< 0 left, 1 right, 2 middle
    /// When it happened, in seconds of the run's clock (Time::realtimeSinceStartup's scale);
    /// negative when the source does not know (the frame's own time stands in).
    double time = -1;

    static InputEvent TouchDown(int finger, Vec2 p) { return {Type::TouchDown, finger, p, true}; }
    static InputEvent TouchMove(int finger, Vec2 p) { return {Type::TouchMove, finger, p, true}; }
    static InputEvent TouchUp(int finger, Vec2 p) { return {Type::TouchUp, finger, p, true}; }
    /// Up where the finger last was.
    static InputEvent TouchUp(int finger) { return {Type::TouchUp, finger, {}, false}; }
    static InputEvent TouchCancel(int finger) { return {Type::TouchCancel, finger, {}, false}; }
    static InputEvent Key(KeyCode k, bool down) {
        InputEvent e{down ? Type::KeyDown : Type::KeyUp};
        e.key = k;
        return e;
    }
    static InputEvent Mouse(int button, bool down, Vec2 p) {
        InputEvent e{down ? Type::MouseDown : Type::MouseUp, 0, p, true};
        e.button = button;
        return e;
    }
    static InputEvent MouseMove(Vec2 p) { return {Type::MouseMove, 0, p, true}; }
    static InputEvent CancelAll() { return {Type::CancelAll}; }
};

} // namespace engine::input
