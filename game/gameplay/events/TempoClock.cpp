/*
 * Turns a song time into a whole step or beat count. A time inside a stretch counts on from the
 * count stored at its start, a time past the last stretch counts on from that one's end, and any
 * other time counts from 0.
 */
#include "game/gameplay/events/TempoClock.h"

#include <cmath>
#include <limits>

namespace game {

namespace {
std::int32_t ToCount(double v) {
    // Casting a double outside the int range is undefined, so both ends are clamped before the
    // cast; NaN gives 0.
    if (!std::isfinite(v)) return v > 0 ? std::numeric_limits<std::int32_t>::max() : 0;
    if (v >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (v <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(std::trunc(v));
}
} // namespace

std::int32_t CountAtTime(const std::vector<BPMInfo>& stretches, float t, int bpm, int perBeat) {
    // Counts per second at 1 bpm. With perBeat 4 and bpm 120 that makes 8 steps a second, so 1.5 s
    // into a stretch that starts at step 32 gives 44.
    const double rate = static_cast<double>(perBeat) / 60.0;
    auto counterAt = [perBeat](const BPMInfo& s) {
        return perBeat == 4 ? s.curStepAtStartTime : s.curBeatAtStartTime;
    };
    for (const BPMInfo& s : stretches)
        if (s.startTime <= t && t < s.endTime)
            return ToCount(counterAt(s) + (static_cast<double>(t) - s.startTime) * bpm * rate);
    if (!stretches.empty() && t >= stretches.back().endTime) {
        // After the last change the count goes on from where that stretch ended: counting from 0
        // again would make every step-timed entry jump.
        const BPMInfo& last = stretches.back();
        // The finished stretch is measured at its own fromBpm; the passed bpm applies only to the
        // time after it.
        const double atEnd =
            counterAt(last) +
            std::trunc((static_cast<double>(last.endTime) - last.startTime) * last.fromBpm * rate);
        return ToCount(atEnd + (static_cast<double>(t) - last.endTime) * bpm * rate);
    }
    return ToCount(static_cast<double>(t) * bpm * rate);
}

} // namespace game
