#pragma once
// Colours written as HTML text, the form remote configuration sends them in: "#RRGGBB",
// "#RRGGBBAA" or a basic colour name such as "red" or "navy".

#include "game/core/config/ConfigColor.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Parses "#RRGGBB", "#RRGGBBAA" or a basic colour name (any case); empty for anything else.
std::optional<ConfigColor> ParseHtmlColor(std::string_view text);
/// The colour as "#RRGGBBAA", each channel rounded to the nearest of 256 steps.
std::string ToHtmlColorText(const ConfigColor& color);

} // namespace game
