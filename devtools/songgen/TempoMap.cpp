/*
 * Keeps a song's tempo as a list of changes in time order, the opening tempo first, and turns it
 * into beat times. A change holds until the next one begins, and BeatTimes counts afresh from
 * each, so the beat spacing may be cut short at a change.
 */
#include "devtools/songgen/TempoMap.h"

#include "engine/debug/Log.h"
#include "game/songs/LevelData.h"

namespace songgen {
namespace {

constexpr double FALLBACK_BPM = 120.0;
// Beat times are compared against change times that went through float seconds.
constexpr double TIME_EPSILON = 1e-4;

} // namespace

TempoMap::TempoMap(double bpm) {
    changes_.push_back({0.0, bpm > 0.0 ? bpm : FALLBACK_BPM});
}

TempoMap TempoMap::FromChart(const game::LevelData& chart) {
    if (chart.bpm <= 0) ENGINE_LOG_WARN("chart has no tempo; the music plays at {} bpm", FALLBACK_BPM);
    TempoMap map(chart.bpm);
    for (const game::BPMInfo& stretch : chart.listBPMChanged) {
        // A change that goes back in time is dropped to keep the list sorted. One at the same time
        // as its predecessor is kept, which leaves the predecessor a stretch of zero length
        // without beats.
        if (stretch.toBpm <= 0 || stretch.endTime < map.changes_.back().time) continue;
        map.changes_.push_back({stretch.endTime, static_cast<double>(stretch.toBpm)});
    }
    return map;
}

TempoMap TempoMap::Delayed(double seconds) const {
    TempoMap map = *this;
    for (TempoChange& change : map.changes_) change.time += seconds;
    return map;
}

std::vector<double> TempoMap::BeatTimes(double until) const {
    std::vector<double> beats;
    for (std::size_t i = 0; i < changes_.size(); ++i) {
        const double start = changes_[i].time;
        const double end = i + 1 < changes_.size() ? changes_[i + 1].time : until;
        const double secondsPerBeat = 60.0 / changes_[i].bpm;
        // Multiplying rather than adding keeps long stretches free of drift.
        for (long k = 0;; ++k) {
            double t = start + static_cast<double>(k) * secondsPerBeat;
            // At 120 bpm with a change at 10.00005 s, beat 20 falls at 10.0 and is left out, since
            // the new stretch puts its own first beat at 10.00005; without the margin both would
            // sound.
            if (t >= end - TIME_EPSILON || t >= until) break;
            beats.push_back(t);
        }
    }
    return beats;
}

} // namespace songgen
