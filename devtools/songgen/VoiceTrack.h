#pragma once
// The vocal track of a song: every sung note of both sides as a tone at its pitch, starting at
// the note's chart time. The opponent and the player have different timbres and sit a little to
// either side.

#include "devtools/songgen/StereoBuffer.h"
#include "game/songs/BoxBaseData.h"

#include <vector>

namespace songgen {

/// Seconds a tap note sounds; a hold sounds for its length.
inline constexpr double TAP_SECONDS = 0.15;

/// One tone per sung note; as long as the instrumental track.
StereoBuffer RenderVoices(const std::vector<game::BoxBaseData>& notes);

} // namespace songgen
