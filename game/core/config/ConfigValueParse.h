#pragma once
// Strict readers for configuration values that arrive as text or as JSON numbers. Anything that is not
// exactly a value of the wanted type is refused, so a malformed remote value never half-applies.

#include <optional>
#include <string_view>

namespace game::config_parse {

/// A decimal integer ("42", "-3", "+7"), blanks around it ignored; empty when the text is anything else
/// or lies outside the 32-bit range.
std::optional<int> ParseInt(std::string_view text);
/// A plain decimal number ("1.5", "-2.9", "3", "1e3"), blanks around it ignored; empty for anything else,
/// for infinities and not-a-number, and for values outside the float range.
std::optional<float> ParseFloat(std::string_view text);
/// "true" or "false" in any case, or "1" or "0", blanks around it ignored.
std::optional<bool> ParseBool(std::string_view text);
/// A number that is a whole value within the 32-bit range; empty otherwise.
std::optional<int> IntFromNumber(double value);
/// A finite number within the float range; empty otherwise.
std::optional<float> FloatFromNumber(double value);

} // namespace game::config_parse
