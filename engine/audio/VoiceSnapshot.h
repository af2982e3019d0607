#pragma once
// What the render side last published about one voice, read by the main thread as one
// consistent picture together with the DSP clock of the same block.

#include <cstdint>

namespace engine::audio {

/// Playback state of a voice on the render side.
enum class VoiceState : std::uint8_t {
    STOPPED,   ///< silent, at its stop position
    SCHEDULED, ///< waiting for its start frame on the DSP clock
    PLAYING,   ///< advancing every frame
    PAUSED,    ///< holding its position
};

/// One voice as of the end of the last render block.
struct VoiceSnapshot {
    /// Generation of the last command the render side applied to this voice.
    std::uint64_t generation = 0;
    /// State at the end of the block.
    VoiceState state = VoiceState::STOPPED;
    /// Fixed-point position in the clip at the end of the block.
    std::int64_t position = 0;
    /// Loops completed since the last play or seek.
    std::int64_t loops = 0;
    /// Fixed-point frames advanced per output frame (the pitch).
    std::int64_t step = 0;
    /// One-shots of this voice that have ended (or were dropped) since the slot was taken.
    std::uint64_t oneShotsFinished = 0;
    /// DSP frames rendered in all, up to the end of the block.
    std::int64_t dspFrames = 0;
    /// Clock reading (ns) taken when the block was published; 0 without a clock.
    std::int64_t stampNs = 0;
    /// Frames in the block.
    int blockFrames = 0;
};

} // namespace engine::audio
