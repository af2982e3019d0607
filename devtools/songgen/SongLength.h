#pragma once
// How long a generated track runs: until the last sung note has ended, plus a short tail.

#include "game/songs/BoxBaseData.h"

#include <vector>

namespace songgen {

/// Seconds the music runs on after the last note ends.
inline constexpr double TAIL_SECONDS = 2.0;

/// True for a note that is sung: event entries (negative values) are not.
bool IsSungNote(const game::BoxBaseData& note);
/// End time of the latest sung note; 0 without any.
double LastNoteEnd(const std::vector<game::BoxBaseData>& notes);
/// Length of both tracks of a song.
double TrackSeconds(const std::vector<game::BoxBaseData>& notes);

} // namespace songgen
