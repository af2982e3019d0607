#include "engine/audio/ClipMixing.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/ClipStream.h"

#include <algorithm>

namespace engine::audio {

namespace {

constexpr float FRACTION_SCALE = 1.0f / static_cast<float>(POSITION_ONE);

// Whole-frame copy: pitch 1.0 on a frame boundary needs no interpolation.
void AddFrames(const float* data, int channels, std::int64_t first, float gain, float* out, int n) {
    if (channels == 2) {
        const float* in = data + first * 2;
        for (int i = 0; i < 2 * n; ++i) out[i] += in[i] * gain;
    } else {
        const float* in = data + first;
        for (int i = 0; i < n; ++i) {
            const float s = in[i] * gain;
            out[2 * i] += s;
            out[2 * i + 1] += s;
        }
    }
}

// Interpolated read. The frame after the last is the first when looping, else the last again.
void AddInterpolated(const float* data, int channels, std::int64_t frames, bool loop, std::int64_t position,
                     std::int64_t step, float gain, float* out, int n) {
    const std::int64_t last = frames - 1;
    for (int i = 0; i < n; ++i, position += step) {
        const std::int64_t index = position >> POSITION_FRACTION_BITS;
        const std::int64_t next = index < last ? index + 1 : (loop ? 0 : last);
        const float f = static_cast<float>(position & POSITION_FRACTION_MASK) * FRACTION_SCALE;
        if (channels == 2) {
            const float l0 = data[index * 2], r0 = data[index * 2 + 1];
            const float l1 = data[next * 2], r1 = data[next * 2 + 1];
            out[2 * i] += (l0 + (l1 - l0) * f) * gain;
            out[2 * i + 1] += (r0 + (r1 - r0) * f) * gain;
        } else {
            const float s0 = data[index], s1 = data[next];
            const float s = (s0 + (s1 - s0) * f) * gain;
            out[2 * i] += s;
            out[2 * i + 1] += s;
        }
    }
}

// Frames copied out of a stream per step: what a block reads at up to four times the pitch.
constexpr int STREAM_SCRATCH_FRAMES = 2048;

// A streamed clip is read in steps through a small copy of the frames each step spans (plus the
// one after, for interpolation). Frames the stream does not have yet add nothing. The frame after
// the last is the last again, also when looping: songs, the clips that stream, do not loop.
void AddStreamed(ClipStream& stream, int channels, std::int64_t frames, std::int64_t position,
                 std::int64_t step, float gain, float* out, int n) {
    float scratch[STREAM_SCRATCH_FRAMES * 2];
    constexpr std::int64_t maxSpan = STREAM_SCRATCH_FRAMES - 2;
    while (n > 0) {
        int m = n;
        if (step > 0) {
            const std::int64_t fit =
                1 + (maxSpan * POSITION_ONE - (position & POSITION_FRACTION_MASK) - 1) / step;
            m = static_cast<int>(std::min<std::int64_t>(m, fit));
        }
        const std::int64_t first = position >> POSITION_FRACTION_BITS;
        const std::int64_t lastIndex = (position + step * (m - 1)) >> POSITION_FRACTION_BITS;
        const int count = static_cast<int>(std::min(lastIndex + 2, frames) - first);
        if (count > 0 && stream.Read(first, count, scratch))
            AddInterpolated(scratch, channels, count, false, position - FramesToPosition(first), step, gain,
                            out, m);
        position += step * m;
        out += 2 * m;
        n -= m;
    }
}

} // namespace

int MixClip(const AudioClip& clip, ClipCursor& cursor, std::int64_t step, bool loop, float gain, float* out,
            int frames) {
    const std::int64_t length = clip.Samples();
    if (length <= 0 || frames <= 0) return 0;
    const std::int64_t end = FramesToPosition(length);
    const float* data = clip.Data();
    ClipStream* stream = clip.Stream();
    const int channels = clip.Channels();
    int done = 0;
    while (done < frames) {
        if (cursor.position >= end) {
            if (!loop) return done;
            cursor.loops += cursor.position / end;
            cursor.position %= end;
        }
        int n = frames - done;
        if (step > 0) {
            const std::int64_t untilEnd = (end - cursor.position + step - 1) / step;
            n = static_cast<int>(std::min<std::int64_t>(n, untilEnd));
        }
        if (gain != 0.0f && stream != nullptr) {
            AddStreamed(*stream, channels, length, cursor.position, step, gain, out + 2 * done, n);
        } else if (gain != 0.0f && data != nullptr) {
            float* o = out + 2 * done;
            if (step == POSITION_ONE && (cursor.position & POSITION_FRACTION_MASK) == 0) {
                AddFrames(data, channels, PositionToFrames(cursor.position), gain, o, n);
            } else {
                AddInterpolated(data, channels, length, loop, cursor.position, step, gain, o, n);
            }
        }
        cursor.position += step * n;
        done += n;
    }
    // Wrap at once, so that a looping position always lies inside the clip between blocks.
    if (loop && cursor.position >= end) {
        cursor.loops += cursor.position / end;
        cursor.position %= end;
    }
    return done;
}

bool AtClipEnd(const AudioClip& clip, const ClipCursor& cursor) {
    return cursor.position >= FramesToPosition(clip.Samples());
}

} // namespace engine::audio
