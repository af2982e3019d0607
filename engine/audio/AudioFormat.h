#pragma once
// The mixer's one output format and the fixed-point frame position every voice keeps. Positions
// are 32.32 fixed point so that pitch 1.0 and 2.0 advance by exact whole frames and a source's
// playback time is an exact count of source frames, on any machine.

#include <cstdint>

namespace engine::audio {

/// Output frames per second of the mixer, the device and every decoded clip.
inline constexpr int OUTPUT_RATE = 48000;
/// Output channels (interleaved stereo).
inline constexpr int OUTPUT_CHANNELS = 2;

/// Fractional bits of a fixed-point frame position.
inline constexpr int POSITION_FRACTION_BITS = 32;
/// One frame in fixed point.
inline constexpr std::int64_t POSITION_ONE = std::int64_t{1} << POSITION_FRACTION_BITS;
/// Mask of the fractional part of a fixed-point position.
inline constexpr std::int64_t POSITION_FRACTION_MASK = POSITION_ONE - 1;
/// Longest clip the mixer accepts, in frames (30 minutes). Bounds the memory a small compressed
/// file can claim when decoded, and keeps fixed-point positions far from overflow.
inline constexpr std::int64_t MAX_CLIP_FRAMES = std::int64_t{OUTPUT_RATE} * 60 * 30;

/// Whole frames to fixed point.
constexpr std::int64_t FramesToPosition(std::int64_t frames) {
    return frames * POSITION_ONE;
}
/// Fixed point to whole frames (rounded down).
constexpr std::int64_t PositionToFrames(std::int64_t position) {
    return position >> POSITION_FRACTION_BITS;
}
/// Fixed point to fractional frames.
constexpr double PositionToFramesExact(std::int64_t position) {
    return static_cast<double>(position) / static_cast<double>(POSITION_ONE);
}

} // namespace engine::audio
