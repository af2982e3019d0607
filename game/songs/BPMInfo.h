#pragma once
// One stretch of constant tempo before a tempo change. The chart-event clock turns step and
// beat counts into song time through these.

#include <cstdint>

namespace game {

/// A stretch [startTime, endTime) played at fromBpm; toBpm holds from endTime on. Built as
/// BPMInfo{startTime, endTime, fromBpm, toBpm} with both counters 0.
struct BPMInfo {
    /// Start of the stretch, seconds.
    float startTime = 0.0f;
    /// End of the stretch (the time of the change), seconds.
    float endTime = 0.0f;
    /// Tempo played in the stretch.
    std::int32_t fromBpm = 0;
    /// Tempo from endTime on.
    std::int32_t toBpm = 0;
    /// Steps (quarter beats) from the song start up to startTime.
    std::int32_t curStepAtStartTime = 0;
    /// Beats from the song start up to startTime.
    std::int32_t curBeatAtStartTime = 0;

    /// Field-by-field equality.
    bool operator==(const BPMInfo&) const = default;
};

} // namespace game
