#include "devtools/songgen/StereoBuffer.h"

#include <algorithm>
#include <cmath>

namespace songgen {

StereoBuffer::StereoBuffer(double seconds) : samples_(2 * FrameAt(seconds), 0.0f) {}

void StereoBuffer::Add(std::size_t frame, float value, float pan) {
    if (frame >= Frames()) return;
    // Linear pan keeps the centre at full level on both sides, which suits a mix of few parts.
    samples_[2 * frame] += value * std::min(1.0f, 1.0f - pan);
    samples_[2 * frame + 1] += value * std::min(1.0f, 1.0f + pan);
}

void StereoBuffer::LimitPeak(float ceiling) {
    float peak = 0.0f;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    if (peak <= ceiling) return;
    const float scale = ceiling / peak;
    for (float& s : samples_) s *= scale;
}

std::size_t FrameAt(double seconds) {
    if (!(seconds > 0.0)) return 0;
    return static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE));
}

} // namespace songgen
