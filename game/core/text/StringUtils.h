#pragma once
// Text helpers shared by screens, song search and forms: number grouping, clock times, accent
// folding for search, and e-mail checking.

#include <string>
#include <string_view>

namespace game {

/// Number and text formatting used across the game.
class StringUtils {
public:
    StringUtils() = delete;

    /// The number rounded to a whole value (halves away from zero) with a comma between groups of three
    /// digits: 1234567.6 gives "1,234,568", 0 gives "0". Not-a-number gives "NaN", infinities
    /// "Infinity" and "-Infinity".
    static std::string FormatThousands(double number);
    /// Whole seconds as minutes and seconds, "MM:SS", each at least two digits ("00:00", "03:07",
    /// "125:00"); a negative count reads as "00:00".
    static std::string FormatClockTime(long long seconds);
    /// The text with every precomposed accented Vietnamese letter folded to its plain letter, keeping
    /// case ("Đường" gives "Duong"). Letters written with combining marks and every other character,
    /// including bytes that are not valid UTF-8, are left as they are.
    static std::string StripVietnameseAccents(std::string_view text);
    /// True when the whole text, ignoring case, is one e-mail address: dot-separated runs of letters,
    /// digits and ! # $ % & ' * + / = ? ^ _ ` { | } ~ -, an at sign, then two or more dot-separated labels
    /// that start and end with a letter or digit and may hold hyphens inside. One line break may follow.
    static bool IsValidEmail(std::string_view text);
};

} // namespace game
