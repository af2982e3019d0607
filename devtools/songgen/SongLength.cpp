/*
 * Derives a track's length from the chart: the latest end among notes with a non-negative note_id,
 * whatever their order, plus the tail, so a chart without such notes gives 2 seconds.
 */
#include "devtools/songgen/SongLength.h"

#include <algorithm>

namespace songgen {

bool IsSungNote(const game::BoxBaseData& note) {
    return note.note_id >= 0;
}

double LastNoteEnd(const std::vector<game::BoxBaseData>& notes) {
    double end = 0.0;
    for (const game::BoxBaseData& note : notes) {
        if (IsSungNote(note)) end = std::max(end, static_cast<double>(note.end_time()));
    }
    return end;
}

double TrackSeconds(const std::vector<game::BoxBaseData>& notes) {
    return LastNoteEnd(notes) + TAIL_SECONDS;
}

} // namespace songgen
