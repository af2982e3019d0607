/*
 * Checks percent-escaping against tables of inputs and exact outputs, then sends all 256 byte
 * values through both directions. Escaping works on bytes, so a UTF-8 character becomes several
 * %XX groups.
 */
#include "engine/net/UrlEscape.h"

#include <gtest/gtest.h>

namespace {
using engine::net::UrlEscape;
using engine::net::UrlUnescape;

struct EscapeCase {
    const char* text;
    const char* escaped;
};

TEST(UrlEscape, EscapesEverythingButUnreserved) {
    const EscapeCase cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b&c/é", "a%20b%26c%2F%C3%A9"},
        {":/?#[]@", "%3A%2F%3F%23%5B%5D%40"},
        {"!$&'()*+,;=", "%21%24%26%27%28%29%2A%2B%2C%3B%3D"},
        {"%41", "%2541"},
        {"\"<>\\^`{|}", "%22%3C%3E%5C%5E%60%7B%7C%7D"},
        {"\x7F\x01", "%7F%01"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", "%E6%97%A5%E6%9C%AC"},
    };
    for (const auto& c : cases) EXPECT_EQ(UrlEscape(c.text), c.escaped) << "input: " << c.text;
    // The explicit length keeps the zero byte; a plain C string would end after "a".
    EXPECT_EQ(UrlEscape(std::string("a\0b", 3)), "a%00b");
}

TEST(UrlEscape, UnescapeDecodesAndKeepsMalformedSequences) {
    // In "%%41" the first % is followed by "%4", which is not hex, so it stays, and the next three
    // characters decode to "A".
    const EscapeCase cases[] = {
        // {escaped input, decoded output}
        {"a%20b%26c%2F%C3%A9", "a b&c/\xC3\xA9"},
        {"%c3%a9", "\xC3\xA9"},
        {"a+b", "a+b"},
        {"100%", "100%"},
        {"%4", "%4"},
        {"%G1x", "%G1x"},
        {"%%41", "%A"},
        {"plain", "plain"},
    };
    for (const auto& c : cases) EXPECT_EQ(UrlUnescape(c.text), c.escaped) << "input: " << c.text;
}

TEST(UrlEscape, EveryByteRoundTrips) {
    std::string all;
    // The counter is an int because an unsigned char could never reach 256 and end the loop.
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    std::string escaped = UrlEscape(all);
    EXPECT_EQ(
        escaped.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%"),
        std::string::npos);
    EXPECT_EQ(UrlUnescape(escaped), all);
}

} // namespace
