#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace engine::text {

namespace {
struct NamedColor {
    const char* name;
    std::uint32_t rgba;
};
constexpr NamedColor NAMED[] = {
    {"black", 0x000000FF},  {"white", 0xFFFFFFFF},  {"red", 0xFF0000FF},      {"green", 0x00FF00FF},
    {"blue", 0x0000FFFF},   {"yellow", 0xFFFF00FF}, {"orange", 0xFF8000FF},   {"purple", 0xA020F0FF},
    {"cyan", 0x00FFFFFF},   {"aqua", 0x00FFFFFF},   {"magenta", 0xFF00FFFF},  {"fuchsia", 0xFF00FFFF},
    {"grey", 0x808080FF},   {"gray", 0x808080FF},   {"lime", 0x00FF00FF},     {"brown", 0xA52A2AFF},
    {"pink", 0xFFC0CBFF},   {"silver", 0xC0C0C0FF}, {"navy", 0x000080FF},     {"teal", 0x008080FF},
    {"maroon", 0x800000FF}, {"olive", 0x808000FF},  {"darkblue", 0x0000A0FF}, {"lightblue", 0xADD8E6FF},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color FromRgba(std::uint32_t v) {
    return Color::FromBytes(static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                            static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v));
}

constexpr std::u32string_view OPEN = U"<color=";
constexpr std::u32string_view CLOSE = U"</color>";

bool StartsWithAt(const std::u32string& s, std::size_t at, std::u32string_view what) {
    if (at + what.size() > s.size()) return false;
    for (std::size_t i = 0; i < what.size(); ++i) {
        char32_t c = s[at + i];
        if (c < 128) c = static_cast<char32_t>(std::tolower(static_cast<int>(c)));
        if (c != what[i]) return false;
    }
    return true;
}
} // namespace

bool ParseColorValue(std::string_view value, Color& out) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (value.empty()) return false;
    if (value.front() == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
        std::uint8_t channels[4] = {0, 0, 0, 255};
        const bool shortForm = hex.size() <= 4;
        const std::size_t count = shortForm ? hex.size() : hex.size() / 2;
        for (std::size_t i = 0; i < count; ++i) {
            int hi = HexDigit(hex[shortForm ? i : 2 * i]);
            int lo = HexDigit(hex[shortForm ? i : 2 * i + 1]);
            if (hi < 0 || lo < 0) return false;
            channels[i] = static_cast<std::uint8_t>(shortForm ? hi * 17 : hi * 16 + lo);
        }
        out = Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
        return true;
    }
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    for (const auto& n : NAMED)
        if (lower == n.name) {
            out = FromRgba(n.rgba);
            return true;
        }
    return false;
}

std::vector<RichRun> ParseRichText(std::string_view text, Color baseColor, bool richText) {
    std::u32string s = DecodeUtf8(text);
    std::vector<RichRun> runs;
    if (!richText) {
        if (!s.empty()) runs.push_back({std::move(s), baseColor});
        return runs;
    }
    std::vector<Color> stack{baseColor};
    RichRun current{{}, baseColor};
    auto flush = [&] {
        if (!current.text.empty()) runs.push_back(current);
        current.text.clear();
    };
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == U'<') {
            if (StartsWithAt(s, i, CLOSE)) {
                flush();
                if (stack.size() > 1) stack.pop_back();
                current.color = stack.back();
                i += CLOSE.size();
                continue;
            }
            if (StartsWithAt(s, i, OPEN)) {
                std::size_t end = s.find(U'>', i + OPEN.size());
                Color c;
                if (end != std::u32string::npos &&
                    ParseColorValue(
                        EncodeUtf8(std::u32string_view(s).substr(i + OPEN.size(), end - i - OPEN.size())),
                        c)) {
                    flush();
                    c.a *= baseColor.a;
                    stack.push_back(c);
                    current.color = c;
                    i = end + 1;
                    continue;
                }
            }
        }
        current.text.push_back(s[i]);
        ++i;
    }
    flush();
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::u32string plain;
    for (const auto& run : ParseRichText(text, Color::White())) plain += run.text;
    return EncodeUtf8(plain);
}

} // namespace engine::text
