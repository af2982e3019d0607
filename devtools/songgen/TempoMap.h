#pragma once
// The beat grid of a chart: its opening tempo and every tempo change, as the game's chart loader
// reads them, so the drums follow the same clock the notes are judged against.

#include <vector>

namespace game {
class LevelData;
}

namespace songgen {

/// A tempo that holds from a time on.
struct TempoChange {
    /// Seconds of song time.
    double time = 0.0;
    /// Beats per minute.
    double bpm = 0.0;
};

/// The tempo over a song's time.
class TempoMap {
public:
    /// The chart's tempo at 0 and its tempo changes. A chart without a usable tempo plays at 120.
    static TempoMap FromChart(const game::LevelData& chart);
    /// A map with one tempo from 0 on.
    explicit TempoMap(double bpm);

    /// The same tempo with every time `seconds` later: the grid starts at `seconds`.
    TempoMap Delayed(double seconds) const;
    /// Start time of every beat before `until`. A change restarts the grid at its own time.
    std::vector<double> BeatTimes(double until) const;
    /// The tempo changes, the opening tempo first.
    const std::vector<TempoChange>& Changes() const { return changes_; }

private:
    std::vector<TempoChange> changes_;
};

} // namespace songgen
