/*
 * Formats numbers and times, folds Vietnamese letters to plain ones and checks e-mail addresses,
 * with no state kept between calls. Folding decodes the text one UTF-8 sequence at a time, looks
 * each code point up in a sorted table and copies whatever it does not find. The e-mail check cuts
 * the text at the first at sign and hands each side to its own validator, which works on ASCII
 * ranges and so does not depend on the locale.
 */
#include "game/core/text/StringUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <iterator>

namespace game {

namespace {

// One table row: the search key and the single ASCII letter that replaces it.
struct Fold {
    char32_t accented;
    char plain;
};

// Sorted by code point for the binary search; lower- and upper-case forms of the 67 letters.
constexpr Fold kVietnameseFolds[] = {
    {0x00C0, 'A'}, {0x00C1, 'A'}, {0x00C2, 'A'}, {0x00C3, 'A'}, {0x00C8, 'E'}, {0x00C9, 'E'}, {0x00CA, 'E'},
    {0x00CC, 'I'}, {0x00CD, 'I'}, {0x00D2, 'O'}, {0x00D3, 'O'}, {0x00D4, 'O'}, {0x00D5, 'O'}, {0x00D9, 'U'},
    {0x00DA, 'U'}, {0x00DD, 'Y'}, {0x00E0, 'a'}, {0x00E1, 'a'}, {0x00E2, 'a'}, {0x00E3, 'a'}, {0x00E8, 'e'},
    {0x00E9, 'e'}, {0x00EA, 'e'}, {0x00EC, 'i'}, {0x00ED, 'i'}, {0x00F2, 'o'}, {0x00F3, 'o'}, {0x00F4, 'o'},
    {0x00F5, 'o'}, {0x00F9, 'u'}, {0x00FA, 'u'}, {0x00FD, 'y'}, {0x0102, 'A'}, {0x0103, 'a'}, {0x0110, 'D'},
    {0x0111, 'd'}, {0x0128, 'I'}, {0x0129, 'i'}, {0x0168, 'U'}, {0x0169, 'u'}, {0x01A0, 'O'}, {0x01A1, 'o'},
    {0x01AF, 'U'}, {0x01B0, 'u'}, {0x1EA0, 'A'}, {0x1EA1, 'a'}, {0x1EA2, 'A'}, {0x1EA3, 'a'}, {0x1EA4, 'A'},
    {0x1EA5, 'a'}, {0x1EA6, 'A'}, {0x1EA7, 'a'}, {0x1EA8, 'A'}, {0x1EA9, 'a'}, {0x1EAA, 'A'}, {0x1EAB, 'a'},
    {0x1EAC, 'A'}, {0x1EAD, 'a'}, {0x1EAE, 'A'}, {0x1EAF, 'a'}, {0x1EB0, 'A'}, {0x1EB1, 'a'}, {0x1EB2, 'A'},
    {0x1EB3, 'a'}, {0x1EB4, 'A'}, {0x1EB5, 'a'}, {0x1EB6, 'A'}, {0x1EB7, 'a'}, {0x1EB8, 'E'}, {0x1EB9, 'e'},
    {0x1EBA, 'E'}, {0x1EBB, 'e'}, {0x1EBC, 'E'}, {0x1EBD, 'e'}, {0x1EBE, 'E'}, {0x1EBF, 'e'}, {0x1EC0, 'E'},
    {0x1EC1, 'e'}, {0x1EC2, 'E'}, {0x1EC3, 'e'}, {0x1EC4, 'E'}, {0x1EC5, 'e'}, {0x1EC6, 'E'}, {0x1EC7, 'e'},
    {0x1EC8, 'I'}, {0x1EC9, 'i'}, {0x1ECA, 'I'}, {0x1ECB, 'i'}, {0x1ECC, 'O'}, {0x1ECD, 'o'}, {0x1ECE, 'O'},
    {0x1ECF, 'o'}, {0x1ED0, 'O'}, {0x1ED1, 'o'}, {0x1ED2, 'O'}, {0x1ED3, 'o'}, {0x1ED4, 'O'}, {0x1ED5, 'o'},
    {0x1ED6, 'O'}, {0x1ED7, 'o'}, {0x1ED8, 'O'}, {0x1ED9, 'o'}, {0x1EDA, 'O'}, {0x1EDB, 'o'}, {0x1EDC, 'O'},
    {0x1EDD, 'o'}, {0x1EDE, 'O'}, {0x1EDF, 'o'}, {0x1EE0, 'O'}, {0x1EE1, 'o'}, {0x1EE2, 'O'}, {0x1EE3, 'o'},
    {0x1EE4, 'U'}, {0x1EE5, 'u'}, {0x1EE6, 'U'}, {0x1EE7, 'u'}, {0x1EE8, 'U'}, {0x1EE9, 'u'}, {0x1EEA, 'U'},
    {0x1EEB, 'u'}, {0x1EEC, 'U'}, {0x1EED, 'u'}, {0x1EEE, 'U'}, {0x1EEF, 'u'}, {0x1EF0, 'U'}, {0x1EF1, 'u'},
    {0x1EF2, 'Y'}, {0x1EF3, 'y'}, {0x1EF4, 'Y'}, {0x1EF5, 'y'}, {0x1EF6, 'Y'}, {0x1EF7, 'y'}, {0x1EF8, 'Y'},
    {0x1EF9, 'y'},
};

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when the bytes are not a valid
// sequence (they are then copied through unchanged).
size_t DecodeUtf8(std::string_view text, size_t i, char32_t& out) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        out = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        // The mask keeps the lead byte's payload, and each following byte adds six bits: C4 90
        // gives 4, then 4 * 64 + 16 = 0x110, which the table folds to D.
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes would be read.
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Written only on success; when 0 is returned, the caller's value is untouched.
    out = cp;
    return length;
}

bool IsAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsLocalPartChar(char c) {
    if (IsAsciiAlnum(c)) return true;
    constexpr std::string_view kSpecials = "!#$%&'*+/=?^_`{|}~-";
    return kSpecials.find(c) != std::string_view::npos;
}

bool IsValidLocalPart(std::string_view local) {
    if (local.empty()) return false;
    size_t runLength = 0;
    for (char c : local) {
        if (c == '.') {
            // A dot needs at least one character before it, which rules out a leading dot and two
            // in a row; the final test of runLength rules out a trailing one.
            if (runLength == 0) return false;
            runLength = 0;
        } else if (IsLocalPartChar(c)) {
            ++runLength;
        } else {
            return false;
        }
    }
    return runLength > 0;
}

bool IsValidLabel(std::string_view label) {
    // The empty test must come first, since front() and back() are undefined on an empty view.
    if (label.empty() || !IsAsciiAlnum(label.front()) || !IsAsciiAlnum(label.back())) return false;
    return std::all_of(label.begin(), label.end(), [](char c) { return IsAsciiAlnum(c) || c == '-'; });
}

bool IsValidDomain(std::string_view domain) {
    size_t labels = 0;
    while (true) {
        const size_t dot = domain.find('.');
        // With no dot left, substr(0, npos) takes the whole remainder as the last label. A domain
        // ending in a dot leaves an empty remainder, which fails here on the next pass.
        if (!IsValidLabel(domain.substr(0, dot))) return false;
        ++labels;
        if (dot == std::string_view::npos) break;
        domain.remove_prefix(dot + 1);
    }
    return labels >= 2;
}

} // namespace

std::string StringUtils::FormatThousands(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Rounding comes before the sign test, so -0.4 becomes negative zero, is not below 0 and
    // prints "0".
    const double rounded = std::round(number);
    // The rounded value is whole, so printing it without decimals is exact at any size.
    const std::string digits = fmt::format("{:.0f}", std::fabs(rounded));
    std::string out;
    if (rounded < 0) out += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        // The comma depends on the digits still to come: 1234568 has seven, so commas precede i =
        // 1 and i = 4.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string StringUtils::StripVietnameseAccents(std::string_view text) {
    std::string out;
    // The input size is enough, because a fold puts one byte in place of a longer sequence and
    // everything else keeps its length.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const size_t length = DecodeUtf8(text, i, cp);
        if (length == 0) {
            // Advancing by one byte keeps the loop moving and lets decoding pick up again at the
            // next valid sequence.
            out += text[i++];
            continue;
        }
        // lower_bound gives the first entry not below cp, which may be a different letter or the
        // end, so both are tested before the fold is used. New table rows must keep the code point
        // order.
        const auto* it = std::lower_bound(std::begin(kVietnameseFolds), std::end(kVietnameseFolds), cp,
                                          [](const Fold& f, char32_t c) { return f.accented < c; });
        if (it != std::end(kVietnameseFolds) && it->accented == cp)
            out += it->plain;
        else
            out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

bool StringUtils::IsValidEmail(std::string_view text) {
    // Just one line feed is dropped; a second one, or a carriage return before it, stays in the
    // last label and fails.
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    // A second at sign needs no test of its own: it falls into the domain, where no label may hold
    // it. There is no length limit here, unlike the free IsValidEmail in EmailAddress.cpp.
    const size_t at = text.find('@');
    if (at == std::string_view::npos) return false;
    return IsValidLocalPart(text.substr(0, at)) && IsValidDomain(text.substr(at + 1));
}

// Minutes are not carried into hours: 7500 gives "125:00", where GameUtils::FormatClockTime gives
// "2:05:00".
std::string StringUtils::FormatClockTime(long long seconds) {
    if (seconds < 0) seconds = 0;
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

} // namespace game
