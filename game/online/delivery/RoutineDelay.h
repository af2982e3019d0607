#pragma once
// Small routine helpers: an action after a wait of game time, and routines that outlive the
// component that asked for them.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include <functional>

namespace game {

/// An action after a scaled wait.
class RoutineDelay {
public:
    RoutineDelay() = delete;
    /// Waits `seconds` of game time (held while time is stopped; at least until the next frame),
    /// then calls `action` when there is one.
    static engine::Routine RunAfterDelay(float seconds, std::function<void()> action);
};

/// Runs a routine on a holder object of its own, destroyed on the frame the routine ends.
class DetachedRoutineHolder : public engine::Component {
public:
    /// Runs the routine to its end, then destroys the holder.
    engine::Routine DestroyWhenComplete(engine::Routine routine);
};

/// Routines that keep running when their caller goes.
class DetachedRoutineRunner {
public:
    DetachedRoutineRunner() = delete;
    /// Starts the routine on a new holder object; the handle of the started routine.
    static engine::RoutineHandle StartDetached(engine::Routine routine);
};

} // namespace game
