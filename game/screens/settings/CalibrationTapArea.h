#pragma once
// The on-screen area a calibration is tapped on with a finger or the mouse. It answers the press,
// not the release, and hands on the touch's own event time: a calibration measures milliseconds,
// and the frame that sees the press may come up to a frame after it.

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

#include <functional>

namespace game {

/// A press area that reports when each press happened.
class CalibrationTapArea : public engine::Component, public engine::ui::IPointerDownHandler {
public:
    ENGINE_COMPONENT(CalibrationTapArea)

    /// Called with the press's run-clock time (Time::realtimeSinceStartup's scale).
    std::function<void(double time)> onTap;

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
};

} // namespace game
