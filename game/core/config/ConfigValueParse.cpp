/*
 * Turns text and doubles into int, float or bool, and gives an empty optional for refused input
 * instead of throwing. The text readers trim blanks first; the two numeric ones also drop one
 * leading plus, then require from_chars to consume the whole text, so "12px" is refused.
 * ParseFloat ends in FloatFromNumber, which gives text and JSON numbers the same range test.
 */
#include "game/core/config/ConfigValueParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace game::config_parse {

namespace {
std::string_view Trim(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes no leading plus; a sign followed by another sign stays refused.
std::string_view DropPlus(std::string_view text) {
    // "+7" becomes "7", while "+-7" keeps its plus so that from_chars refuses it instead of
    // reading -7.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

// Lower-cases only `a`, and only ASCII letters, so `b` must already be lower case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (x != b[i]) return false;
    }
    return true;
}
} // namespace

std::optional<int> ParseInt(std::string_view text) {
    text = DropPlus(Trim(text));
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    text = DropPlus(Trim(text));
    if (text.empty()) return std::nullopt;
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // from_chars also reads "inf" and "nan"; FloatFromNumber turns them away.
    return FloatFromNumber(value);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (text == "1" || EqualsIgnoreCase(text, "true")) return true;
    if (text == "0" || EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

std::optional<int> IntFromNumber(double value) {
    // Infinity equals its own truncation, so the finite test is needed too; 3.0 passes, 3.5 does
    // not.
    if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
    // Tested before the cast, which is undefined for a double outside the int range.
    if (value < static_cast<double>(std::numeric_limits<int>::min()) ||
        value > static_cast<double>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<float> FloatFromNumber(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(value);
}

} // namespace game::config_parse
