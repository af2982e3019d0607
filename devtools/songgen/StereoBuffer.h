#pragma once
// A whole track held in memory while it is synthesised: interleaved left/right float frames at the
// game's mixer rate.

#include <cstddef>
#include <vector>

namespace songgen {

/// Sample rate of every generated track; the game's mixer runs at the same rate.
inline constexpr int SAMPLE_RATE = 48000;

/// Interleaved stereo float samples.
class StereoBuffer {
public:
    /// A silent buffer long enough for the given number of seconds.
    explicit StereoBuffer(double seconds);

    /// Number of frames (one left and one right sample each).
    std::size_t Frames() const { return samples_.size() / 2; }
    /// Length in seconds.
    double Seconds() const { return static_cast<double>(Frames()) / SAMPLE_RATE; }
    /// Adds a sample at a frame with a pan from -1 (left) to 1 (right); frames past the end are dropped.
    void Add(std::size_t frame, float value, float pan);
    /// Scales the whole buffer down when its peak is above the ceiling, so nothing clips.
    void LimitPeak(float ceiling);
    /// The interleaved samples.
    const std::vector<float>& Samples() const { return samples_; }

private:
    std::vector<float> samples_;
};

/// The frame at a time in seconds (negative times give frame 0).
std::size_t FrameAt(double seconds);

} // namespace songgen
