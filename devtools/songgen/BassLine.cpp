#include "devtools/songgen/BassLine.h"

#include "devtools/songgen/SongLength.h"

#include <algorithm>

namespace songgen {
namespace {

constexpr int BEATS_PER_BAR = 4;
constexpr int LOWEST_BASS = 36; // C2; every bass note sits in the octave above
// Chart times went through float seconds; a note a hair before its downbeat still belongs to it.
constexpr double DOWNBEAT_SLACK = 0.002;

// Pitch of the first sung note in [from, to), or -1.
int FirstPitchIn(const std::vector<game::BoxBaseData>& notes, double from, double to) {
    auto it = std::lower_bound(notes.begin(), notes.end(), from - DOWNBEAT_SLACK,
                               [](const game::BoxBaseData& n, double t) { return n.start_time < t; });
    for (; it != notes.end() && it->start_time < to - DOWNBEAT_SLACK; ++it) {
        if (IsSungNote(*it)) return it->midi;
    }
    return -1;
}

} // namespace

int InBassOctave(int midi) {
    return LOWEST_BASS + ((midi - LOWEST_BASS) % 12 + 12) % 12;
}

std::vector<BassNote> BassLineFor(const std::vector<game::BoxBaseData>& notes,
                                  const std::vector<double>& beats, double songEnd) {
    std::vector<BassNote> line;
    int pitch = -1;
    for (const game::BoxBaseData& n : notes) {
        if (IsSungNote(n)) {
            pitch = n.midi;
            break;
        }
    }
    if (pitch < 0) return line;

    for (std::size_t bar = 0; bar < beats.size(); bar += BEATS_PER_BAR) {
        const std::size_t next = bar + BEATS_PER_BAR;
        const double barEnd = next < beats.size() ? beats[next] : songEnd;
        if (int found = FirstPitchIn(notes, beats[bar], barEnd); found >= 0) pitch = found;
        const int root = InBassOctave(pitch);
        for (std::size_t b = bar; b < next && b < beats.size(); ++b) {
            const double beatLength = (b + 1 < beats.size() ? beats[b + 1] : barEnd) - beats[b];
            line.push_back({beats[b], 0.45 * beatLength, root});
            if (b + 1 == next) line.push_back({beats[b] + 0.5 * beatLength, 0.35 * beatLength, root + 12});
        }
    }
    return line;
}

} // namespace songgen
