/*
 * Mixes drums and bass into one stereo buffer as long as the track. The beats are split at the end
 * of the last note: those before it carry the drum pattern and the bass line, and the first one
 * after it, if there is one, gets a closing hit.
 */
#include "devtools/songgen/InstrumentalTrack.h"

#include "devtools/songgen/BassLine.h"
#include "devtools/songgen/DrumKit.h"
#include "devtools/songgen/SongLength.h"
#include "devtools/songgen/ToneRenderer.h"

#include <algorithm>

namespace songgen {
namespace {

constexpr float PEAK_CEILING = 0.9f;
constexpr float OFFBEAT_HAT_GAIN = 0.1f;
constexpr double CLOSING_BASS_SECONDS = 1.2;
// A beat this close to the last note's end still belongs to the song.
constexpr double END_SLACK = 0.002;

// Counting from zero, these are the second and fourth beats of each bar of four.
bool IsBackBeat(std::size_t beat) {
    return beat % 4 == 1 || beat % 4 == 3;
}

} // namespace

StereoBuffer RenderInstrumental(const std::vector<game::BoxBaseData>& notes, const TempoMap& tempo) {
    const double lastEnd = LastNoteEnd(notes);
    StereoBuffer out(TrackSeconds(notes));
    const std::vector<double> all = tempo.BeatTimes(out.Seconds());
    const auto split = std::lower_bound(all.begin(), all.end(), lastEnd - END_SLACK);
    const std::vector<double> beats(all.begin(), split);

    DrumKit drums;
    for (std::size_t i = 0; i < beats.size(); ++i) {
        const double t = beats[i];
        // Looks in the uncut list, so the last beat's offbeat hat falls halfway to the closing
        // beat.
        const double next = i + 1 < all.size() ? all[i + 1] : out.Seconds();
        drums.Kick(out, t);
        if (IsBackBeat(i)) drums.Snare(out, t);
        drums.HiHat(out, t);
        drums.HiHat(out, t + 0.5 * (next - t), OFFBEAT_HAT_GAIN);
    }

    static const Wavetable bassWave{1.0f, 0.5f, 0.28f, 0.14f, 0.06f};
    const ToneShape bass{
        .wave = &bassWave, .gain = 0.34f, .attack = 0.004, .release = 0.03, .sustainEnd = 0.45f};
    for (const BassNote& n : BassLineFor(notes, beats, lastEnd))
        RenderTone(out, n.start, n.length, n.midi, bass);

    if (split != all.end()) {
        drums.Kick(out, *split);
        drums.Snare(out, *split);
        // Stays -1 when nothing is sung, and the closing hit then has drums only.
        int lastPitch = -1;
        for (const game::BoxBaseData& n : notes) {
            if (IsSungNote(n)) lastPitch = n.midi;
        }
        if (lastPitch >= 0) RenderTone(out, *split, CLOSING_BASS_SECONDS, InBassOctave(lastPitch), bass);
    }
    // Must come last, since the peak is known only once every sound has been added.
    out.LimitPeak(PEAK_CEILING);
    return out;
}

} // namespace songgen
