#pragma once
// "Now" for the features that follow the calendar (the daily coin reset, the login bonus, the
// gacha schedule). It is the engine's wall clock (the device's local time unless the command line
// moved it to another day); tests put a clock of their own in its place.

#include <chrono>
#include <functional>

namespace game {

/// The game's calendar clock.
struct GameClock {
    using TimePoint = std::chrono::system_clock::time_point;

    /// The current date and time.
    static TimePoint GetNow();
    /// Puts another clock in place; empty goes back to the device's.
    static void SetClock(std::function<TimePoint()> clock);
    /// Stores the distance from now to `date` (100 ns ticks, decimal) as "debug-offset-time". The
    /// clock itself does not apply it.
    static void SetDebugTimeOffset(TimePoint date);
    /// Stores the empty text under "debug-offset-time".
    static void ClearDebugTimeOffset();
};

} // namespace game
