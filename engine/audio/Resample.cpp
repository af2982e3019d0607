/*
 * Changes the sample rate of interleaved audio by walking the output frames, mapping each back to
 * a fractional source position and blending the two source frames around it.
 */
#include "engine/audio/Resample.h"

#include <cmath>
#include <cstdint>

namespace engine::audio {

std::vector<float> ResampleLinear(std::vector<float> interleaved, int channels, int fromRate, int toRate) {
    // Rates or channel counts that are not positive also return the input untouched, which keeps
    // the divisions below valid.
    if (fromRate == toRate || channels <= 0 || fromRate <= 0 || toRate <= 0) return interleaved;
    const std::int64_t inFrames = static_cast<std::int64_t>(interleaved.size()) / channels;
    if (inFrames == 0) return {};
    const std::int64_t outFrames = std::llround(static_cast<double>(inFrames) * toRate / fromRate);
    std::vector<float> out(static_cast<std::size_t>(outFrames * channels));
    const double ratio = static_cast<double>(fromRate) / toRate;
    for (std::int64_t i = 0; i < outFrames; ++i) {
        const double source = static_cast<double>(i) * ratio;
        std::int64_t i0 = static_cast<std::int64_t>(source);
        if (i0 >= inFrames) i0 = inFrames - 1;
        // The last source frame has no successor and is blended with itself: doubling the rate of
        // 2 frames reads positions 0, 0.5, 1 and 1.5, and the last repeats frame 1.
        const std::int64_t i1 = i0 + 1 < inFrames ? i0 + 1 : i0;
        const float f = static_cast<float>(source - static_cast<double>(i0));
        for (int c = 0; c < channels; ++c) {
            const float a = interleaved[static_cast<std::size_t>(i0 * channels + c)];
            const float b = interleaved[static_cast<std::size_t>(i1 * channels + c)];
            out[static_cast<std::size_t>(i * channels + c)] = a + (b - a) * f;
        }
    }
    return out;
}

} // namespace engine::audio
