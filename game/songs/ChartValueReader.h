#pragma once
// Forgiving reads of chart values. Charts are hand-edited and come from many tools, so a value
// may be missing, null, a number written as text, or out of range; none of that may throw or
// reach undefined behaviour. A missing or null value gives the caller's default, a value that
// cannot be read as a number gives 0.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// One chart value as the reader met it. Texts and nested values point into the chart text being
/// read (or the reader's unescaped copy of it), so a ChartValue lives no longer than that read.
struct ChartValue {
    enum class Kind : std::uint8_t {
        Absent,   ///< the key or element is not there
        Null,     ///< null
        Bool,     ///< true or false (flag)
        Integer,  ///< a whole number that fits 64 bits (integer)
        Unsigned, ///< a whole number above the signed range (unsignedInteger)
        Float,    ///< any other number (number; infinite when beyond a double)
        Text,     ///< a string (text, unescaped)
        Nested,   ///< an array or object (raw: its JSON text)
    };
    Kind kind = Kind::Absent;
    bool flag = false;
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
    double number = 0.0;
    /// Text: the unescaped characters.
    std::string_view text;
    /// Numbers and nested values: their JSON text as written.
    std::string_view raw;

    /// True when the value is missing or null, the cases that take a caller's default.
    bool AbsentOrNull() const { return kind == Kind::Absent || kind == Kind::Null; }
};

/// A number (or numeric text), always finite; whenAbsent for none or null.
double ChartNumber(const ChartValue& value, double whenAbsent = 0.0);
/// A double brought into the float range (values beyond it become the largest float).
inline float ClampToFloat(double value) {
    constexpr double limit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -limit, limit));
}
/// A float truncated toward zero and brought into the int32 range.
std::int32_t TruncateToInt32(double value);
/// A number (or numeric text) as float, kept within the float range; whenAbsent for none or null.
float ChartFloat(const ChartValue& value, float whenAbsent = 0.0f);
/// A number (or numeric text) truncated toward zero and kept within the int32 range; whenAbsent for
/// none or null.
std::int32_t ChartInt(const ChartValue& value, std::int32_t whenAbsent = 0);
/// True only for a JSON true.
bool ChartBool(const ChartValue& value);
/// A tag's text: a string's characters, any other value its compact JSON text, every double quote
/// removed; empty for none.
std::string ChartTagText(const ChartValue& value);
/// A header text: a string as it stands, a number or flag as its JSON text; absent otherwise.
std::optional<std::string> ChartText(const ChartValue& value);

} // namespace game
