/*
 * Reduces touches and arrow keys to a single drag with one source at a time. Update clears the
 * one-frame flags, then follows the current source if there is one, and looks for a new drag only
 * when there is none. A touch therefore cannot take over a key drag, and a new drag starts at the
 * earliest one Update after the last ended.
 */
#include "engine/input/DragInput.h"

#include "engine/input/Input.h"

namespace engine::input {

void DragInput::Update(float deltaTime) {
    began_ = ended_ = false;
    const auto& touches = Input::touches();
    if (source_ == Source::TOUCH) {
        for (const Touch& touch : touches) {
            if (touch.fingerId != fingerId_) continue;
            position_ = touch.position;
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
                ended_ = true;
                held_ = false;
                source_ = Source::NONE;
            }
            return;
        }
        // The finger vanished without an end phase (a scene change, a cleared script).
        ended_ = true;
        held_ = false;
        source_ = Source::NONE;
        return;
    }
    // Both arrows together cancel out: the drag stays held but does not move.
    const int steer =
        (Input::GetKey(KeyCode::RightArrow) ? 1 : 0) - (Input::GetKey(KeyCode::LeftArrow) ? 1 : 0);
    const bool anyArrow = Input::GetKey(KeyCode::RightArrow) || Input::GetKey(KeyCode::LeftArrow);
    if (source_ == Source::KEYS) {
        if (!anyArrow) {
            ended_ = true;
            held_ = false;
            source_ = Source::NONE;
            return;
        }
        position_.x += static_cast<float>(steer) * keyPixelsPerSecond * deltaTime;
        return;
    }
    for (const Touch& touch : touches) {
        // A finger that was already down when a key drag ended does not start a drag.
        if (touch.phase != TouchPhase::Began) continue;
        source_ = Source::TOUCH;
        fingerId_ = touch.fingerId;
        position_ = touch.position;
        began_ = held_ = true;
        return;
    }
    if (anyArrow) {
        source_ = Source::KEYS;
        position_ = keyAnchor;
        began_ = held_ = true;
    }
}

} // namespace engine::input
