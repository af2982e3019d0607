#include "ToneOnset.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace avsync {
namespace {

constexpr double RATE = 48000.0;
// Quiet before the onset: the fundamental's level there must stay below this share of its peak.
constexpr double QUIET_SHARE = 0.1;
// The attack is measured between these shares of the peak.
constexpr double LOW_SHARE = 0.25, HIGH_SHARE = 0.75;
// The peak is looked for this long after the expected onset (the attack takes 8 ms).
constexpr double PEAK_SECONDS = 0.03;

// Amplitude of the component at `hz` around each frame of [from, to): I/Q demodulation averaged
// over exactly one period, which cancels the component's double frequency and its harmonics.
std::vector<double> FundamentalLevel(const Mono& x, double hz, std::int64_t from, std::int64_t to) {
    const auto period = static_cast<std::int64_t>(std::llround(RATE / hz));
    const std::int64_t half = period / 2;
    std::vector<double> level(static_cast<std::size_t>(std::max<std::int64_t>(0, to - from)), 0.0);
    const std::int64_t lo = from - half, hi = to + half;
    std::vector<double> ci(static_cast<std::size_t>(hi - lo + 1), 0.0), cq(ci.size(), 0.0);
    for (std::int64_t n = lo; n < hi; ++n) {
        const double v =
            n >= 0 && n < static_cast<std::int64_t>(x.size()) ? x[static_cast<std::size_t>(n)] : 0.0;
        const double phase = 2.0 * std::numbers::pi * hz * static_cast<double>(n) / RATE;
        const auto k = static_cast<std::size_t>(n - lo);
        ci[k + 1] = ci[k] + v * std::cos(phase);
        cq[k + 1] = cq[k] + v * std::sin(phase);
    }
    for (std::int64_t n = from; n < to; ++n) {
        const auto a = static_cast<std::size_t>(n - half - lo), b = a + static_cast<std::size_t>(period);
        const double i = (ci[b] - ci[a]) / static_cast<double>(period);
        const double q = (cq[b] - cq[a]) / static_cast<double>(period);
        level[static_cast<std::size_t>(n - from)] = 2.0 * std::sqrt(i * i + q * q);
    }
    return level;
}

// Fractional index at which `level` first rises through `value` at or after `from`.
std::optional<double> Crossing(const std::vector<double>& level, std::size_t from, double value) {
    for (std::size_t i = std::max<std::size_t>(from, 1); i < level.size(); ++i)
        if (level[i - 1] < value && level[i] >= value)
            return static_cast<double>(i - 1) + (value - level[i - 1]) / (level[i] - level[i - 1]);
    return std::nullopt;
}

} // namespace

std::optional<double> FindToneOnset(const Mono& mix, double hz, double expected, double searchFrames) {
    const auto from = static_cast<std::int64_t>(expected - searchFrames);
    const auto to = static_cast<std::int64_t>(expected + PEAK_SECONDS * RATE + searchFrames);
    if (from < 0 || to > static_cast<std::int64_t>(mix.size())) return std::nullopt;
    const std::vector<double> level = FundamentalLevel(mix, hz, from, to);
    const double peak = *std::max_element(level.begin(), level.end());
    if (!(peak > 0)) return std::nullopt;
    // The tone must rise from quiet: the level at the start of the search is low.
    if (level.front() > QUIET_SHARE * peak) return std::nullopt;
    const auto low = Crossing(level, 0, LOW_SHARE * peak);
    if (!low) return std::nullopt;
    const auto high = Crossing(level, static_cast<std::size_t>(*low), HIGH_SHARE * peak);
    if (!high || *high <= *low) return std::nullopt;
    // The straight attack carried back to no level at all.
    const double slope = (HIGH_SHARE - LOW_SHARE) * peak / (*high - *low);
    const double onset = *low - LOW_SHARE * peak / slope;
    return static_cast<double>(from) + onset;
}

} // namespace avsync
