#pragma once
// A pitched note with a soft attack and release, rendered into a track. Used for the sung notes
// and the bass.

#include "devtools/songgen/StereoBuffer.h"
#include "devtools/songgen/Wavetable.h"

namespace songgen {

/// How one pitched note is shaped.
struct ToneShape {
    /// The waveform.
    const Wavetable* wave = nullptr;
    /// Peak level.
    float gain = 0.3f;
    /// Pan from -1 (left) to 1 (right).
    float pan = 0.0f;
    /// Seconds to rise to full level.
    double attack = 0.008;
    /// Seconds to fall silent after the note's length.
    double release = 0.04;
    /// Level falls to this fraction over the note, so long notes breathe out.
    float sustainEnd = 0.7f;
    /// Vibrato depth in semitones, reached gradually on notes longer than its delay.
    double vibratoDepth = 0.0;
    /// Seconds before the vibrato starts.
    double vibratoDelay = 0.15;
};

/// Adds one note at `start` seconds, sounding for `length` seconds plus its release.
void RenderTone(StereoBuffer& out, double start, double length, double midi, const ToneShape& shape);

} // namespace songgen
