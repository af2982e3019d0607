#include "TrackAlignment.h"

#include <algorithm>
#include <cmath>

namespace avsync {
namespace {

// The coarse search compares envelopes in blocks of this many frames (10 ms), the middle one in
// blocks of 1 ms, the last sample by sample.
constexpr int COARSE_BLOCK = 480;
constexpr int MIDDLE_BLOCK = 48;
// Seconds of the track compared by the coarse search: the whole of a song, tempo change included,
// since its bars repeat; the finer searches look at a few seconds.
constexpr double COARSE_SECONDS = 600.0;
constexpr double FINE_SECONDS = 4.0;
constexpr int RATE = 48000;

Mono Envelope(const Mono& x, int block) {
    Mono out(x.size() / static_cast<std::size_t>(block));
    for (std::size_t b = 0; b < out.size(); ++b) {
        double sum = 0.0;
        for (int i = 0; i < block; ++i) sum += std::fabs(x[b * static_cast<std::size_t>(block) + i]);
        out[b] = static_cast<float>(sum / block);
    }
    return out;
}

// Correlation of track[from, from + count) with mix[lag + from, ...), normalised by the energy of
// that whole stretch of the track: where the mix has ended the track still counts, so an offset
// that leaves part of the track beyond the recording cannot look better than the true one.
double Correlation(const Mono& mix, const Mono& track, std::int64_t lag, std::size_t from,
                   std::size_t count) {
    double xy = 0.0, xx = 0.0, yy = 0.0;
    for (std::size_t i = from; i < from + count && i < track.size(); ++i) {
        const double x = track[i];
        xx += x * x;
        const std::int64_t j = lag + static_cast<std::int64_t>(i);
        if (j < 0 || j >= static_cast<std::int64_t>(mix.size())) continue;
        const double y = mix[static_cast<std::size_t>(j)];
        xy += x * y;
        yy += y * y;
    }
    return xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0.0;
}

// The best lag in [low, high] at one resolution; lags and `from` are in that resolution's units.
std::int64_t BestLag(const Mono& mix, const Mono& track, std::int64_t low, std::int64_t high,
                     std::size_t from, std::size_t count) {
    std::int64_t best = low;
    double bestValue = -2.0;
    for (std::int64_t lag = std::max<std::int64_t>(0, low); lag <= high; ++lag) {
        const double value = Correlation(mix, track, lag, from, count);
        if (value > bestValue) {
            bestValue = value;
            best = lag;
        }
    }
    return best;
}

std::size_t FirstSound(const Mono& track) {
    for (std::size_t i = 0; i < track.size(); ++i)
        if (std::fabs(track[i]) > 1e-4f) return i;
    return 0;
}

} // namespace

Alignment Align(const Mono& mix, const Mono& track, std::int64_t maxOffset) {
    const std::size_t start = FirstSound(track);
    const auto compared = static_cast<std::size_t>(COARSE_SECONDS * RATE);
    const auto fine = static_cast<std::size_t>(FINE_SECONDS * RATE);

    const Mono mixCoarse = Envelope(mix, COARSE_BLOCK), trackCoarse = Envelope(track, COARSE_BLOCK);
    const std::int64_t coarse = BestLag(mixCoarse, trackCoarse, 0, maxOffset / COARSE_BLOCK,
                                        start / COARSE_BLOCK, compared / COARSE_BLOCK);

    const Mono mixMiddle = Envelope(mix, MIDDLE_BLOCK), trackMiddle = Envelope(track, MIDDLE_BLOCK);
    const int ratio = COARSE_BLOCK / MIDDLE_BLOCK;
    const std::int64_t middle = BestLag(mixMiddle, trackMiddle, (coarse - 2) * ratio, (coarse + 2) * ratio,
                                        start / MIDDLE_BLOCK, fine / MIDDLE_BLOCK);

    Alignment at;
    at.offset = BestLag(mix, track, (middle - 2) * MIDDLE_BLOCK, (middle + 2) * MIDDLE_BLOCK, start, fine);
    at.match = Correlation(mix, track, at.offset, start, fine);
    double xy = 0.0, xx = 0.0;
    for (std::size_t i = start; i < start + fine && i < track.size(); ++i) {
        const std::int64_t j = at.offset + static_cast<std::int64_t>(i);
        if (j >= static_cast<std::int64_t>(mix.size())) break;
        xy += double(track[i]) * mix[static_cast<std::size_t>(j)];
        xx += double(track[i]) * track[i];
    }
    at.gain = xx > 0 ? xy / xx : 0.0;
    return at;
}

Mono Subtract(const Mono& mix, const Mono& track, const Alignment& at) {
    Mono out = mix;
    for (std::size_t i = 0; i < track.size(); ++i) {
        const std::int64_t j = at.offset + static_cast<std::int64_t>(i);
        if (j < 0) continue;
        if (j >= static_cast<std::int64_t>(out.size())) break;
        out[static_cast<std::size_t>(j)] -= static_cast<float>(at.gain * track[i]);
    }
    return out;
}

} // namespace avsync
