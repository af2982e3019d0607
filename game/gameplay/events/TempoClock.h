#pragma once
// Song steps and beats at a time, through the chart's tempo stretches. A step is a quarter beat.

#include "game/songs/BPMInfo.h"

#include <cstdint>
#include <vector>

namespace game {

/// Step (`perBeat` 4) or beat (`perBeat` 1) at song time `t` played at `bpm`: counted from the
/// stretch holding t, or on from the end of the last stretch when t lies after it.
std::int32_t CountAtTime(const std::vector<BPMInfo>& stretches, float t, int bpm, int perBeat);

inline std::int32_t StepAtTime(const std::vector<BPMInfo>& stretches, float t, int bpm) {
    return CountAtTime(stretches, t, bpm, 4);
}
inline std::int32_t BeatAtTime(const std::vector<BPMInfo>& stretches, float t, int bpm) {
    return CountAtTime(stretches, t, bpm, 1);
}

} // namespace game
