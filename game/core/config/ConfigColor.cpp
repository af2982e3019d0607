/*
 * Turns hex colour text into float channels; a wrong length, a missing '#' or a non-hex digit
 * gives an empty result.
 */
#include "game/core/config/ConfigColor.h"

namespace game {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

std::optional<ConfigColor> ParseHexColor(std::string_view text) {
    // Checked first, so the indexing below stays within the text.
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text.front() != '#') return std::nullopt;
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // Seven characters give 3 channels, leaving alpha at its preset 1; nine give 4.
    const size_t count = (text.size() - 1) / 2;
    for (size_t i = 0; i < count; ++i) {
        const int hi = HexDigit(text[1 + 2 * i]);
        const int lo = HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "80" becomes 8 * 16 + 0 = 128, about 0.502.
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return ConfigColor{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace game
