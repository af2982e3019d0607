#pragma once
// The calendar clock game code reads (login days, cache expiry, offers). Tests and headless runs
// can set it, so that date logic is checked without waiting for real days.

#include <chrono>
#include <optional>

namespace engine {

/// Wall-clock time, overridable for tests.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    /// Now: the real clock, or the set time plus the real time passed since it was set when
    /// frozen is false, or exactly the set time when frozen.
    static TimePoint Now();
    /// Makes Now() answer `t` (and stay there until changed when frozen).
    static void Set(TimePoint t, bool frozen = true);
    /// Moves a set clock forward (no effect on the real clock).
    static void Advance(std::chrono::seconds by);
    /// Back to the real clock.
    static void Reset();
};

} // namespace engine
