#pragma once
// Colours that configuration carries (tab header colours and the like), kept apart from the renderer
// so that configuration loads without any drawing code.

#include <optional>
#include <string_view>

namespace game {

/// A colour as four channels, each from 0 to 1.
struct ConfigColor {
    /// Red channel.
    float r = 0.0f;
    /// Green channel.
    float g = 0.0f;
    /// Blue channel.
    float b = 0.0f;
    /// Alpha channel; 1 is opaque.
    float a = 1.0f;

    /// Channel-wise equality.
    bool operator==(const ConfigColor&) const = default;
};

/// Parses "#RRGGBB" (opaque) or "#RRGGBBAA"; empty when the text is neither.
std::optional<ConfigColor> ParseHexColor(std::string_view text);

} // namespace game
