#pragma once
// What the main thread asks of the audio callback. Commands are plain data copied through the
// command queue; a clip travels as a raw pointer that the engine keeps alive until the callback
// hands it back.

#include <cstdint>

namespace engine::audio {

class AudioClip;

/// The kinds of command the render side applies at the start of a render block.
enum class AudioCommandType : std::uint8_t {
    ACQUIRE_VOICE,  ///< a source takes the voice slot: reset it
    RELEASE_VOICE,  ///< the source is gone: stop, drop its clip and one-shots
    SET_CLIP,       ///< new clip (clip); stops the voice at frame 0
    PLAY,           ///< play from position (-1: resume where it is), starting at dspFrame (-1: now)
    STOP,           ///< stop, rewind, end one-shots
    PAUSE,          ///< hold the position
    UNPAUSE,        ///< continue from the held position
    SEEK,           ///< move to position
    SET_VOLUME,     ///< value
    SET_PITCH,      ///< step: fixed-point frames advanced per output frame
    SET_MUTE,       ///< flag
    SET_LOOP,       ///< flag
    SET_GROUP,      ///< group index in `group`
    SET_END,        ///< stop when the DSP clock reaches dspFrame (-1: never)
    PLAY_ONE_SHOT,  ///< play clip once over the voice, scaled by value
    SET_GROUP_GAIN, ///< linear gain `value` of mixer group `group`
};

/// One command for one voice (or one group).
struct AudioCommand {
    AudioCommandType type = AudioCommandType::SET_VOLUME;
    /// Voice slot the command is for.
    int slot = -1;
    /// Mixer group index, for SET_GROUP and SET_GROUP_GAIN.
    int group = 0;
    /// The source's generation after this command; published back so the main thread knows
    /// which of its commands the render side has applied.
    std::uint64_t generation = 0;
    /// Clip for SET_CLIP and PLAY_ONE_SHOT (kept alive by the engine until returned).
    const AudioClip* clip = nullptr;
    /// Fixed-point position for PLAY and SEEK.
    std::int64_t position = -1;
    /// DSP frame for PLAY (start) and SET_END.
    std::int64_t dspFrame = -1;
    /// Fixed-point step for SET_PITCH.
    std::int64_t step = 0;
    /// Volume, one-shot scale or group gain.
    float value = 0.0f;
    /// Mute or loop.
    bool flag = false;
};

} // namespace engine::audio
