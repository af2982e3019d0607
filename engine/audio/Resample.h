#pragma once
// Rate conversion done once when a clip is loaded, so the mixer only ever reads OUTPUT_RATE data.

#include <vector>

namespace engine::audio {

/// Converts interleaved frames from `fromRate` to `toRate` by linear interpolation. Frame 0 stays
/// at frame 0 and the length becomes round(frames × toRate / fromRate). Returns the input
/// unchanged when the rates match.
std::vector<float> ResampleLinear(std::vector<float> interleaved, int channels, int fromRate, int toRate);

} // namespace engine::audio
