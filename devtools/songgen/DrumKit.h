#pragma once
// Synthesised drums: a pitched-down sine kick, a noise snare with a body tone, and a short
// noise hi-hat. Each hit is deterministic: the noise comes from a fixed-seed generator.

#include "devtools/songgen/StereoBuffer.h"

#include <cstdint>

namespace songgen {

/// Renders drum hits into a track.
class DrumKit {
public:
    /// Adds a kick at `time` seconds.
    void Kick(StereoBuffer& out, double time, float gain = 0.8f);
    /// Adds a snare at `time` seconds.
    void Snare(StereoBuffer& out, double time, float gain = 0.45f);
    /// Adds a closed hi-hat at `time` seconds.
    void HiHat(StereoBuffer& out, double time, float gain = 0.16f);

private:
    float Noise();
    std::uint32_t noiseState_ = 0x9e3779b9u;
};

} // namespace songgen
