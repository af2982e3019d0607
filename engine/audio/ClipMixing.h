#pragma once
// The inner loop of the mixer: one clip read at a fixed-point position, resampled by linear
// interpolation for pitch, added into an interleaved stereo buffer.

#include <cstdint>

namespace engine::audio {

class AudioClip;

/// Where a voice is in its clip: the fixed-point position and how many times it has wrapped.
struct ClipCursor {
    /// Fixed-point frame position in the clip.
    std::int64_t position = 0;
    /// Completed loops; lets readers tell a wrap from a rewind.
    std::int64_t loops = 0;
};

/// Adds `frames` output frames of `clip` × `gain` into `out` (interleaved stereo), starting at the
/// cursor and advancing it by `step` per frame (wrapping when `loop`). A mono clip goes to both
/// sides. A gain of 0, or a clip without samples, advances without touching `out`. Returns the frames
/// produced: fewer than `frames` means the clip ended. A looping cursor is left inside the clip.
int MixClip(const AudioClip& clip, ClipCursor& cursor, std::int64_t step, bool loop, float gain, float* out,
            int frames);
/// True when the cursor has reached the end of the clip (a clip that does not loop is finished).
bool AtClipEnd(const AudioClip& clip, const ClipCursor& cursor);

} // namespace engine::audio
