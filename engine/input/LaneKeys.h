#pragma once
// Keys that play the four lanes on a desktop: D F J K and the arrow keys Left Down Up Right by
// default, changeable.

#include "engine/input/KeyCode.h"

#include <array>

namespace engine::input {

/// Number of note lanes (left, down, up, right).
inline constexpr int LANE_COUNT = 4;

/// Which lane each key plays (or none).
class LaneKeys {
public:
    /// Starts with the default keys.
    LaneKeys() { Reset(); }
    /// D F J K and Left Down Up Right on lanes 0..3; nothing else.
    void Reset();
    /// Puts a key on a lane (0..3), or takes it off with -1. False (and no change) for another
    /// lane number or KeyCode::None.
    bool Set(KeyCode key, int lane);
    /// Takes every key off.
    void Clear() { lanes_.fill(-1); }
    /// The lane of a key, or -1.
    int LaneOf(KeyCode key) const;

private:
    std::array<int, KEY_CODE_COUNT> lanes_{};
};

} // namespace engine::input
