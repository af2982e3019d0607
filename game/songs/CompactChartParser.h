#pragma once
// The compact chart form: {"bpm", "speed_offset", "min_length", "track_1": [segments]}, each
// segment holding groups of note objects under "notes". Keys may be written as two-character
// short keys ("b1" for "start_time", ...); where both forms of a key are written, the long one
// stands.

#include "game/songs/ParsedChart.h"

#include <optional>
#include <string_view>

namespace game {

/// Reads a compact chart, short keys or long. None when the text is not JSON or not an object.
/// numNote is the number of notes read, whatever the text claims.
std::optional<ParsedChart> ParseCompactChart(std::string_view text);

} // namespace game
