/*
 * Turns tagged UTF-8 text into plain code points plus spans that give each stretch its colour.
 * ParseRichTextInto does the work in one pass over the decoded text, with a stack of open colours,
 * and asks ParseColorValue whether a tag's value names a colour. ParseRichText copies its spans
 * out as separate strings, and StripRichText joins those strings again without the colours.
 */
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
// Values are packed as red, green, blue, alpha from the high byte down, the order FromRgba
// unpacks: orange, 0xFF8000FF, gives 255, 128, 0, 255.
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

// Only `s` is lowered, so `what` must be given in lower case. Characters past ASCII are compared
// as they are, which keeps std::tolower within its valid range.
bool StartsWithAt(const std::u32string& s, std::size_t at, std::u32string_view what) {
    if (at + what.size() > s.size()) return false;
    for (std::size_t i = 0; i < what.size(); ++i) {
        char32_t c = s[at + i];
        if (c < 128) c = static_cast<char32_t>(std::tolower(static_cast<int>(c)));
        if (c != what[i]) return false;
    }
    return true;
}
// A tag's value as the narrow text ParseColorValue reads, into kept storage. Every value that can
// name a colour is ASCII; any other character becomes one that no colour has.
std::string_view AsciiValue(std::u32string_view value, std::string& into) {
    into.clear();
    for (char32_t c : value) into.push_back(c < 128 ? static_cast<char>(c) : '\x7f');
    return into;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast matters: std::tolower is undefined for a negative char.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
} // namespace

// `out` is written only on success, so a caller's colour survives a value that does not parse.
bool ParseColorValue(std::string_view value, Color& out) {
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (value.empty()) return false;
    if (value.front() == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
        // Alpha starts opaque and is overwritten only by the 4 and 8 digit forms.
        std::uint8_t channels[4] = {0, 0, 0, 255};
        const bool shortForm = hex.size() <= 4;
        const std::size_t count = shortForm ? hex.size() : hex.size() / 2;
        for (std::size_t i = 0; i < count; ++i) {
            int hi = HexDigit(hex[shortForm ? i : 2 * i]);
            int lo = HexDigit(hex[shortForm ? i : 2 * i + 1]);
            if (hi < 0 || lo < 0) return false;
            // A short digit stands for itself doubled, and 17 does that: '8' gives 8 * 17 = 136,
            // the same as "88". So "#F80" becomes 255, 136, 0, 255.
            channels[i] = static_cast<std::uint8_t>(shortForm ? hi * 17 : hi * 16 + lo);
        }
        out = Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
        return true;
    }
    for (const auto& n : NAMED)
        if (EqualsIgnoringCase(value, n.name)) {
            out = FromRgba(n.rgba);
            return true;
        }
    return false;
}

void ParseRichTextInto(RichTextRuns& out, std::string_view text, Color baseColor, bool richText) {
    out.text.clear();
    out.spans.clear();
    if (!richText) {
        DecodeUtf8Into(text, out.text);
        // Empty text gets no span, so callers may take each span as holding at least one
        // character.
        if (!out.text.empty()) out.spans.push_back({0, out.text.size(), baseColor});
        return;
    }
    const std::u32string& s = out.decoded;
    DecodeUtf8Into(text, out.decoded);
    out.text.reserve(s.size());
    // The base colour stays at the bottom of the stack and is not popped, so back() is valid even
    // after a surplus closing tag.
    out.stack.assign(1, baseColor);
    Color current = baseColor;
    std::size_t runStart = 0;
    // Ends the current run in the old colour, so it must be called before `current` changes. Empty
    // runs are skipped: "a<color=red>b</color>c" gives the text "abc" with spans [0,1), [1,2) and
    // [2,3), and a tag pair around nothing adds none.
    auto flush = [&] {
        if (out.text.size() > runStart) out.spans.push_back({runStart, out.text.size(), current});
        runStart = out.text.size();
    };
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == U'<') {
            if (StartsWithAt(s, i, CLOSE)) {
                flush();
                if (out.stack.size() > 1) out.stack.pop_back();
                current = out.stack.back();
                i += CLOSE.size();
                continue;
            }
            if (StartsWithAt(s, i, OPEN)) {
                // When no '>' follows or the value is no colour, control falls through to the push
                // below. Only the '<' is taken as text then, and the scan goes on with the next
                // character, so a valid tag further on is still found.
                std::size_t end = s.find(U'>', i + OPEN.size());
                Color c;
                if (end != std::u32string::npos &&
                    ParseColorValue(
                        AsciiValue(std::u32string_view(s).substr(i + OPEN.size(), end - i - OPEN.size()),
                                   out.value),
                        c)) {
                    flush();
                    // Multiplied by the base alpha, not by that of the enclosing tag: nested tags
                    // do not fade each other.
                    c.a *= baseColor.a;
                    out.stack.push_back(c);
                    current = c;
                    i = end + 1;
                    continue;
                }
            }
        }
        out.text.push_back(s[i]);
        ++i;
    }
    flush();
}

// The spans lie in text order without gaps, so the runs joined together give back the whole shown
// text.
std::vector<RichRun> ParseRichText(std::string_view text, Color baseColor, bool richText) {
    RichTextRuns parsed;
    ParseRichTextInto(parsed, text, baseColor, richText);
    std::vector<RichRun> runs;
    for (const RichSpan& span : parsed.spans)
        runs.push_back({parsed.text.substr(span.begin, span.end - span.begin), span.color});
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::u32string plain;
    for (const auto& run : ParseRichText(text, Color::White())) plain += run.text;
    return EncodeUtf8(plain);
}

} // namespace engine::text
