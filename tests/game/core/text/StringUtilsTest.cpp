/*
 * Checks the StringUtils helpers for numbers, clock times, accents and addresses. Each test walks
 * a table of inputs and exact results and names the failing input in its message, so a new case is
 * one more row.
 */
#include "game/core/text/StringUtils.h"

#include <gtest/gtest.h>
#include <limits>

namespace game {
namespace {

TEST(StringUtilsTest, FormatThousandsGroupsAndRounds) {
    // Rounding comes before the sign is chosen, so -0.4 gives "0" and not "-0". 1e20 lies beyond
    // the 64-bit integer range and must still come out in full, and values that are not finite
    // become words.
    const struct {
        double number;
        const char* expected;
    } rows[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1234567.6, "1,234,568"},
        {2.5, "3"}, // halves round away from zero
        {-2.5, "-3"},
        {-1234.4, "-1,234"},
        {-0.4, "0"},
        {1e20, "100,000,000,000,000,000,000"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(StringUtils::FormatThousands(row.number), row.expected) << row.number;
}

TEST(StringUtilsTest, FormatClockTimeShowsMinutesAndSeconds) {
    // Minutes do not roll over into hours: 7500 seconds is 125 times 60, shown as "125:00".
    // Negative input shows as zero.
    const struct {
        long long seconds;
        const char* expected;
    } rows[] = {{0, "00:00"},   {7, "00:07"},     {59, "00:59"}, {60, "01:00"},
                {187, "03:07"}, {7500, "125:00"}, {-3, "00:00"}};
    for (const auto& row : rows)
        EXPECT_EQ(StringUtils::FormatClockTime(row.seconds), row.expected) << row.seconds;
}

TEST(StringUtilsTest, StripVietnameseAccentsFoldsPrecomposedLetters) {
    // Letters outside the Vietnamese set, such as ñ, stay as they are. Upper and lower case are
    // folded separately, so "Đ" becomes "D" and "đ" becomes "d". The input may hold invalid UTF-8,
    // and its bytes must come out unchanged.
    const struct {
        const char* text;
        const char* expected;
    } rows[] = {
        {"Đường", "Duong"},
        {"Ánh", "Anh"},
        {"Tiếng Việt", "Tieng Viet"},
        {"ỲỴỶỸÝ ỳỵỷỹý", "YYYYY yyyyy"},
        {"Ưu đãi", "Uu dai"},
        {"plain ASCII 123", "plain ASCII 123"},
        {"a\xCC\x81", "a\xCC\x81"},         // combining acute accent: left as it is
        {"\xFF\xE1x\xC3", "\xFF\xE1x\xC3"}, // broken UTF-8 passes through untouched
        {"日本語 ñ", "日本語 ñ"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(StringUtils::StripVietnameseAccents(row.text), row.expected) << row.text;
}

TEST(StringUtilsTest, IsValidEmailChecksTheWholeText) {
    // One newline at the very end is accepted, but two newlines or a blank at either end are not.
    // Dots may not start, end or double up in the local part, and a domain label may not start or
    // end with a hyphen.
    const struct {
        const char* text;
        bool valid;
    } rows[] = {
        {"first.last+tag@Example.COM", true},
        {"a@b.co", true},
        {"o'neil_{x}@mail-server.example.org", true},
        {"user@example.com\n", true},
        {" user@example.com", false},
        {"user@example.com ", false},
        {"user@example.com\n\n", false},
        {"first..last@example.com", false},
        {".first@example.com", false},
        {"first.@example.com", false},
        {"user@localhost", false},
        {"user@exam-.com", false},
        {"user@-exam.com", false},
        {"user@example..com", false},
        {"user@@example.com", false},
        {"us er@example.com", false},
        {"@example.com", false},
        {"", false},
    };
    for (const auto& row : rows) EXPECT_EQ(StringUtils::IsValidEmail(row.text), row.valid) << row.text;
}

} // namespace
} // namespace game
