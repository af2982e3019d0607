#include "game/core/config/HtmlColor.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fmt/format.h>

namespace game {

namespace {

struct NamedColor {
    std::string_view name;
    std::string_view hex;
};

constexpr std::array<NamedColor, 23> kNamedColors = {{
    {"red", "#FF0000"},       {"cyan", "#00FFFF"},   {"blue", "#0000FF"},    {"darkblue", "#0000A0"},
    {"lightblue", "#ADD8E6"}, {"purple", "#800080"}, {"yellow", "#FFFF00"},  {"lime", "#00FF00"},
    {"fuchsia", "#FF00FF"},   {"white", "#FFFFFF"},  {"silver", "#C0C0C0"},  {"grey", "#808080"},
    {"gray", "#808080"},      {"black", "#000000"},  {"orange", "#FFA500"},  {"brown", "#A52A2A"},
    {"maroon", "#800000"},    {"green", "#008000"},  {"olive", "#808000"},   {"navy", "#000080"},
    {"teal", "#008080"},      {"aqua", "#00FFFF"},   {"magenta", "#FF00FF"},
}};

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

int Channel(float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

std::optional<ConfigColor> ParseHtmlColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') return ParseHexColor(text);
    for (const NamedColor& named : kNamedColors)
        if (EqualsNoCase(named.name, text)) return ParseHexColor(named.hex);
    return std::nullopt;
}

std::string ToHtmlColorText(const ConfigColor& color) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b),
                       Channel(color.a));
}

} // namespace game
