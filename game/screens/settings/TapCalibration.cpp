/*
 * Turns tap times into a mean lateness and a verdict on it. Begin fixes the clock, AddTap measures
 * each tap against the nearest arrival at the line, and Measure judges first the number of taps,
 * then their spread, and gives a delay only when both pass.
 */
#include "game/screens/settings/TapCalibration.h"

#include "game/core/config/GameConfig.h"
#include "game/core/text/TranslatedFormat.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace game {

void TapCalibration::Begin(double startTime, double travelSeconds) {
    start_ = startTime;
    travel_ = travelSeconds;
    taps_.clear();
}

double TapCalibration::LineTime(long long cycle) const {
    return start_ + static_cast<double>(cycle) * CYCLE_SECONDS + travel_;
}

// With a start of 10 s and a travel of 1 s the note arrives at 11, 13 and 15 s; a tap at 13.12 s
// rounds to cycle 1 and is 120 ms late. Rounding keeps the result within half a cycle, ±1000 ms.
double TapCalibration::AddTap(double tapTime) {
    const auto cycle = static_cast<long long>(std::llround((tapTime - LineTime(0)) / CYCLE_SECONDS));
    const double lateMs = (tapTime - LineTime(cycle)) * 1000.0;
    taps_.push_back(lateMs);
    return lateMs;
}

TapMeasurement TapCalibration::Measure() const {
    TapMeasurement m;
    m.taps = static_cast<int>(taps_.size());
    if (taps_.empty()) {
        m.message = TranslatedFormat("Tap when you hear the beat");
        return m;
    }
    const auto [low, high] = std::minmax_element(taps_.begin(), taps_.end());
    m.spreadMs = *high - *low;
    double sum = 0;
    for (double t : taps_) sum += t;
    m.meanMs = sum / static_cast<double>(taps_.size());
    if (m.taps < MIN_TAPS) {
        m.verdict = TapMeasurement::Verdict::TooFewTaps;
        m.message = TranslatedFormat("Tap {0} more times to measure", MIN_TAPS - m.taps);
        return m;
    }
    if (m.spreadMs > MAX_SPREAD_MS) {
        m.verdict = TapMeasurement::Verdict::Uneven;
        m.message = TranslatedFormat("Taps too uneven ({0}ms apart), try again", std::lround(m.spreadMs));
        return m;
    }
    const auto limit = static_cast<double>(GameConfig::MAX_LATENCY_TIME);
    m.verdict = TapMeasurement::Verdict::Ok;
    m.delayMs = static_cast<float>(std::clamp(std::round(m.meanMs), -limit, limit));
    m.message = TranslatedFormat("Measured {0}ms over {1} taps", std::lround(m.delayMs), m.taps);
    return m;
}

// With a step of 10, y = 35 is 0.1 s above the line, which is 10 steps and reads -100. The lower
// bound of 1 rules out a division by zero.
int TapCalibration::ReadingForHeight(float y) {
    const int step = std::max(1, GameConfig::LATENCY_STEP_MS);
    const double steps = std::nearbyint(static_cast<double>(y) * 1000.0 / NOTE_SPEED / step);
    return -step * static_cast<int>(steps);
}

} // namespace game
