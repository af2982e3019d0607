#pragma once
// The chart readers built on nlohmann's tree that the game used before its simdjson readers. The
// tests hold the game's readers to them: the same text must give the same chart, or none from both.

#include "game/songs/ParsedChart.h"

#include <optional>
#include <string_view>

namespace game::reference {

/// The compact form, read through a whole nlohmann tree with its short keys expanded first.
std::optional<ParsedChart> ParseCompactChart(std::string_view text);
/// The long form, read through a whole nlohmann tree.
std::optional<ParsedChart> ParseLongChart(std::string_view text, float baseBoxSpeed);

} // namespace game::reference
