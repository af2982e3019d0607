/*
 * Mixes one tone per sung note into a single stereo buffer, choosing timbre and side by the note's
 * mustHitSection flag, then lowers the whole mix if overlapping tones push its peak too high.
 */
#include "devtools/songgen/VoiceTrack.h"

#include "devtools/songgen/SongLength.h"
#include "devtools/songgen/ToneRenderer.h"

namespace songgen {
namespace {

constexpr float PEAK_CEILING = 0.9f;

} // namespace

StereoBuffer RenderVoices(const std::vector<game::BoxBaseData>& notes) {
    // Odd harmonics only: a hollow, reedy opponent. All harmonics falling off: a brighter player.
    static const Wavetable opponentWave{1.0f, 0.0f, 0.4f, 0.0f, 0.22f, 0.0f, 0.12f};
    static const Wavetable playerWave{1.0f, 0.6f, 0.32f, 0.18f, 0.1f};
    // The shapes only point at the wave tables, which must outlive the rendering; being static,
    // they are also built just once.
    const ToneShape opponent{.wave = &opponentWave, .gain = 0.34f, .pan = -0.3f, .vibratoDepth = 0.25};
    const ToneShape player{.wave = &playerWave, .gain = 0.3f, .pan = 0.3f, .vibratoDepth = 0.2};

    StereoBuffer out(TrackSeconds(notes));
    for (const game::BoxBaseData& note : notes) {
        if (!IsSungNote(note)) continue;
        const double length = note.length > 0.0f ? note.length : TAP_SECONDS;
        RenderTone(out, note.start_time, length, note.midi, note.mustHitSection ? player : opponent);
    }
    // One factor applies to the whole track, so the balance between notes survives: a peak of 1.2
    // scales everything by 0.9 / 1.2 = 0.75.
    out.LimitPeak(PEAK_CEILING);
    return out;
}

} // namespace songgen
