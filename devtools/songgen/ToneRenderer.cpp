#include "devtools/songgen/ToneRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace songgen {
namespace {

constexpr double VIBRATO_HZ = 5.5;
constexpr double VIBRATO_RAMP = 0.2; // seconds from no vibrato to full depth
// ln 2 / 12: a bend of a fraction of a semitone is close enough to linear in frequency.
constexpr double HZ_PER_SEMITONE_FRACTION = 0.057762265;

} // namespace

void RenderTone(StereoBuffer& out, double start, double length, double midi, const ToneShape& shape) {
    if (shape.wave == nullptr || length <= 0.0) return;
    const double hz = MidiToHz(midi);
    const double total = length + shape.release;
    const std::size_t first = FrameAt(start);
    const std::size_t count = FrameAt(total);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        double env = t < shape.attack ? t / shape.attack : 1.0;
        // A straight fall over the note's length, then the release from wherever it got to.
        double held = std::min(t, length) / length;
        env *= 1.0 - (1.0 - shape.sustainEnd) * held;
        if (t > length) env *= std::max(0.0, 1.0 - (t - length) / shape.release);

        double step = hz;
        if (shape.vibratoDepth > 0.0 && t > shape.vibratoDelay) {
            double ramp = std::min(1.0, (t - shape.vibratoDelay) / VIBRATO_RAMP);
            double bend = shape.vibratoDepth * ramp * std::sin(2.0 * std::numbers::pi * VIBRATO_HZ * t);
            step = hz * (1.0 + bend * HZ_PER_SEMITONE_FRACTION);
        }
        out.Add(first + i, static_cast<float>(shape.gain * env) * shape.wave->At(phase), shape.pan);
        phase += step / SAMPLE_RATE;
        if (phase >= 1.0) phase -= 1.0;
    }
}

} // namespace songgen
