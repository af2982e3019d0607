#pragma once
// The arithmetic of the tap-to-beat calibration, apart from the screen: a note reaches the line
// once per cycle, the player taps when the beat is heard, and each tap is measured against the
// nearest arrival of the note from the tap's own event time. The mean of enough taps that agree
// is the player's extra output delay.

#include <string>
#include <vector>

namespace game {

/// What a set of taps says.
struct TapMeasurement {
    enum class Verdict {
        NoTaps,     ///< nothing tapped: the offset set by hand stands
        TooFewTaps, ///< fewer than TapCalibration::MIN_TAPS
        Uneven,     ///< the taps are spread wider than TapCalibration::MAX_SPREAD_MS
        Ok,
    };
    Verdict verdict = Verdict::NoTaps;
    int taps = 0;
    /// Mean lateness of the taps in ms (positive: after the note reached the line).
    double meanMs = 0;
    /// Latest minus earliest tap, in ms.
    double spreadMs = 0;
    /// The note delay to store: the mean rounded to whole ms and clamped to ±MAX_LATENCY_TIME.
    float delayMs = 0;
    /// For the player: the measurement, or why nothing can be saved.
    std::string message;
};

/// Taps against a note that reaches the line every CYCLE_SECONDS.
class TapCalibration {
public:
    /// One fall of the note and one beat.
    static constexpr double CYCLE_SECONDS = 2.0;
    /// Local units the note falls per second.
    static constexpr float NOTE_SPEED = 350.0f;
    /// Taps needed before a mean counts as a measurement.
    static constexpr int MIN_TAPS = 4;
    /// Taps farther apart than this do not follow one beat, and their mean is no latency.
    static constexpr double MAX_SPREAD_MS = 250.0;

    /// Starts counting cycles at run-clock time `startTime`; the note needs `travelSeconds` from
    /// its start height to the line. Forgets every tap.
    void Begin(double startTime, double travelSeconds);
    /// Run-clock time at which the note reaches the line in `cycle` (0 first).
    double LineTime(long long cycle) const;
    /// Records a tap at run-clock time `tapTime` against the nearest arrival; returns its
    /// lateness in ms.
    double AddTap(double tapTime);
    /// Forgets the taps, keeps the cycle clock.
    void ClearTaps() { taps_.clear(); }
    /// The lateness of each tap, in ms, in tap order.
    const std::vector<double>& taps() const { return taps_; }
    /// The verdict on the taps so far.
    TapMeasurement Measure() const;

    /// The screen reading of a tap made when the note was `y` units above the line (negative
    /// below): the lateness in whole ms, a multiple of LATENCY_STEP_MS, halves to even steps.
    static int ReadingForHeight(float y);

private:
    double start_ = 0;
    double travel_ = 0;
    std::vector<double> taps_;
};

} // namespace game
