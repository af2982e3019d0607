#pragma once
// The bass follows the melody: each bar takes the pitch class of the first note sung in it and
// plays it low, on every beat, with an octave pickup before the next bar.

#include "game/songs/BoxBaseData.h"

#include <vector>

namespace songgen {

/// One bass note.
struct BassNote {
    /// Seconds of song time.
    double start = 0.0;
    /// Seconds.
    double length = 0.0;
    /// Midi pitch.
    int midi = 0;
};

/// The pitch of the same name in the bass octave (C2 to B2).
int InBassOctave(int midi);

/// The bass notes for a song, bars counted in fours from the first beat. A bar without a sung
/// note keeps the previous bar's pitch; bars before the first note take the first note's.
std::vector<BassNote> BassLineFor(const std::vector<game::BoxBaseData>& notes,
                                  const std::vector<double>& beats, double songEnd);

} // namespace songgen
