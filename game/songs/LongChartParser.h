#pragma once
// The long chart form: {"song": {header..., "notes": [sections]}}, each section holding its notes
// as arrays [time ms, value, hold ms, tag?, pitch?] under "sectionNotes".

#include "game/songs/ParsedChart.h"

#include <optional>
#include <string_view>

namespace game {

/// True when the text is in the long form: it contains "sectionNotes" anywhere.
bool IsLongChartText(std::string_view text);

/// Reads a long-form chart. baseBoxSpeed scales the header's speed factor into offsetSpeed.
/// None when the text is not JSON or not an object; a text without sections gives no notes.
std::optional<ParsedChart> ParseLongChart(std::string_view text, float baseBoxSpeed);

} // namespace game
