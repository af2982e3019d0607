/*
 * Keeps one lane number per key, so several keys can play the same lane but a key plays only one.
 */
#include "engine/input/LaneKeys.h"

namespace engine::input {

void LaneKeys::Reset() {
    // Set touches a single key, so earlier custom keys would survive without this.
    Clear();
    const KeyCode letters[LANE_COUNT] = {KeyCode::D, KeyCode::F, KeyCode::J, KeyCode::K};
    const KeyCode arrows[LANE_COUNT] = {KeyCode::LeftArrow, KeyCode::DownArrow, KeyCode::UpArrow,
                                        KeyCode::RightArrow};
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        Set(letters[lane], lane);
        Set(arrows[lane], lane);
    }
}

bool LaneKeys::Set(KeyCode key, int lane) {
    auto i = static_cast<int>(key);
    // Lane -1 passes on purpose: it is the stored value for no lane.
    if (key == KeyCode::None || i >= KEY_CODE_COUNT || lane < -1 || lane >= LANE_COUNT) return false;
    lanes_[static_cast<std::size_t>(i)] = lane;
    return true;
}

int LaneKeys::LaneOf(KeyCode key) const {
    auto i = static_cast<std::size_t>(key);
    return i < lanes_.size() ? lanes_[i] : -1;
}

} // namespace engine::input
