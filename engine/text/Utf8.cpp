/*
 * Converts between UTF-8 bytes and code points without ever failing: whatever cannot be
 * represented turns into the replacement character. Decoding reads a lead byte, gathers its
 * continuation bytes and then validates the result, while encoding validates first and then picks
 * the byte length.
 */
#include "engine/text/Utf8.h"

namespace engine::text {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    DecodeUtf8Into(text, out);
    return out;
}

void DecodeUtf8Into(std::string_view text, std::u32string& out) {
    out.clear();
    // A byte yields at most one code point, so the byte count is always enough room and the loop
    // never reallocates.
    out.reserve(text.size());
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        unsigned char b0 = byte(i);
        int extra = 0;
        char32_t cp = 0;
        // Smallest value that needs this sequence length; anything below it was encoded with too
        // many bytes.
        char32_t minimum = 0;
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        } else if ((b0 & 0xE0) == 0xC0) {
            extra = 1, cp = b0 & 0x1F, minimum = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2, cp = b0 & 0x0F, minimum = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3, cp = b0 & 0x07, minimum = 0x10000;
        } else {
            // Lands here for a continuation byte with no lead (0x80 to 0xBF) and for 0xF8 and
            // above. Skipping one byte lets decoding pick up again at the next.
            out.push_back(REPLACEMENT_CHARACTER);
            ++i;
            continue;
        }
        // Each continuation byte adds six bits: E2 82 AC starts at 0x2, becomes 0x82, then 0x20AC.
        // On leaving the loop, k is the number of bytes accepted, lead included.
        std::size_t k = 1;
        for (; k <= static_cast<std::size_t>(extra); ++k) {
            if (i + k >= n || (byte(i + k) & 0xC0) != 0x80) break;
            cp = (cp << 6) | (byte(i + k) & 0x3F);
        }
        // Truncated sequence: E2 82 41 gives one replacement and advances by 2, so the 41 is still
        // decoded as 'A'.
        if (k <= static_cast<std::size_t>(extra)) {
            out.push_back(REPLACEMENT_CHARACTER);
            i += k; // resume at the byte that broke the sequence
            continue;
        }
        // C0 80 is well formed in its bits but decodes to 0, below the minimum 0x80, so the pair
        // becomes a single replacement.
        bool overlong = cp < minimum;
        bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
        out.push_back(overlong || surrogate || cp > 0x10FFFF ? REPLACEMENT_CHARACTER : cp);
        i += k;
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        // Replacing before the length is chosen sends a bad value through the three-byte branch
        // like any other code point below 0x10000.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = REPLACEMENT_CHARACTER;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

} // namespace engine::text
