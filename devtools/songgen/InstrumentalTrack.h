#pragma once
// The instrumental track of a song: drums on the chart's beat grid and a bass line that follows
// the sung phrases. The game's song clock runs on this track, so its beats are the chart's beats.

#include "devtools/songgen/StereoBuffer.h"
#include "devtools/songgen/TempoMap.h"
#include "game/songs/BoxBaseData.h"

#include <vector>

namespace songgen {

/// Kick on every beat, snare on the second and fourth, hi-hat on the eighths and the bass, from
/// the first beat until the last note ends; then one closing hit on the next beat. The track is
/// as long as the voices track.
StereoBuffer RenderInstrumental(const std::vector<game::BoxBaseData>& notes, const TempoMap& tempo);

} // namespace songgen
