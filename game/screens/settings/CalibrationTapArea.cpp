#include "game/screens/settings/CalibrationTapArea.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace game {

void CalibrationTapArea::OnPointerDown(engine::ui::PointerEventData& eventData) {
    double time = -1;
    for (const engine::input::Touch& touch : engine::input::Input::touches())
        if (touch.fingerId == eventData.fingerId) time = touch.time;
    // A source that gave no event time leaves the frame's own time as the best there is.
    if (time < 0) time = engine::Time::realtimeSinceStartup();
    if (onTap) onTap(time);
}

} // namespace game
