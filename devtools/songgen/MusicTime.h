#pragma once
// Where a chart's notes sound in the music the game plays: the game judges a note of chart time T
// on the perfect line when the music is at T + D, so the music must carry it there.

#include "game/songs/BoxBaseData.h"

#include <vector>

namespace songgen {

/// The game's timing delay D (seconds) for the built-in songs: the configured offsets with the
/// note delay of the device's own output and no stage data offset (the built-in stages have none).
double BuiltInTimingDelay();
/// The notes with every start time `seconds` later (lengths kept).
std::vector<game::BoxBaseData> DelayedNotes(const std::vector<game::BoxBaseData>& notes, double seconds);

} // namespace songgen
