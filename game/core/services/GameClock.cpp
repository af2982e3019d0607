/*
 * Gives the current time from a replaceable function, or from the engine's wall clock while that
 * function is empty. The debug offset goes to the preference store and GetNow does not read it.
 */
#include "game/core/services/GameClock.h"

#include "engine/store/PreferenceStore.h"
#include "engine/time/WallClock.h"

#include <string>

namespace game {
namespace {
std::function<GameClock::TimePoint()>& Clock() {
    static std::function<GameClock::TimePoint()> clock;
    return clock;
}
} // namespace

GameClock::TimePoint GameClock::GetNow() {
    if (const auto& clock = Clock()) return clock();
    // The wall clock, which the command line (--today) can move to another day.
    return engine::WallClock::Now();
}

void GameClock::SetClock(std::function<TimePoint()> clock) {
    Clock() = std::move(clock);
}

void GameClock::SetDebugTimeOffset(TimePoint date) {
    // Measured from the system clock, not from GetNow, so a replaced clock has no effect here. A
    // date one hour ahead gives about 36000000000 ticks.
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<long long, std::ratio<1, 10000000>>>(
                           date - std::chrono::system_clock::now())
                           .count();
    engine::store::PreferenceStore::Default().SetString("debug-offset-time", std::to_string(ticks));
}

void GameClock::ClearDebugTimeOffset() {
    engine::store::PreferenceStore::Default().SetString("debug-offset-time", "");
}

} // namespace game
