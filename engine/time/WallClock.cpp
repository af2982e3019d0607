/*
 * Answers the current calendar time from the system clock, or from an override held in static
 * state that either stands still or runs on.
 */
#include "engine/time/WallClock.h"

namespace engine {
namespace {
struct State {
    std::optional<WallClock::TimePoint> set;
    std::chrono::steady_clock::time_point setAt;
    bool frozen = true;
};
State& S() {
    static State s;
    return s;
}
} // namespace

WallClock::TimePoint WallClock::Now() {
    auto& s = S();
    if (!s.set) return std::chrono::system_clock::now();
    if (s.frozen) return *s.set;
    // Elapsed time comes from the steady clock, so adjusting the system clock does not shift a
    // running override.
    return *s.set + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                        std::chrono::steady_clock::now() - s.setAt);
}

void WallClock::Set(TimePoint t, bool frozen) {
    auto& s = S();
    s.set = t;
    s.frozen = frozen;
    s.setAt = std::chrono::steady_clock::now();
}

void WallClock::Advance(std::chrono::seconds by) {
    auto& s = S();
    // Only the base moves; setAt stays, so a running override keeps the time already elapsed.
    if (s.set) *s.set += by;
}

void WallClock::Reset() {
    S().set.reset();
}

} // namespace engine
