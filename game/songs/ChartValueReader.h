#pragma once
// Forgiving reads of chart values. Charts are hand-edited and come from many tools, so a value
// may be missing, null, a number written as text, or out of range; none of that may throw or
// reach undefined behaviour. A missing or null value gives the caller's default, a value that
// cannot be read as a number gives 0.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The member of a JSON object, or none when the value is not an object or lacks the key.
const nlohmann::json* ChartMember(const nlohmann::json& object, std::string_view key);
/// The element of a JSON array, or none when the value is not an array or is too short.
const nlohmann::json* ChartElement(const nlohmann::json& array, std::size_t index);

/// A number (or numeric text), always finite; whenAbsent for none or null.
double ChartNumber(const nlohmann::json* value, double whenAbsent = 0.0);
/// A double brought into the float range (values beyond it become the largest float).
float ClampToFloat(double value);
/// A float truncated toward zero and brought into the int32 range.
std::int32_t TruncateToInt32(double value);
/// A number (or numeric text) as float, kept within the float range; whenAbsent for none or null.
float ChartFloat(const nlohmann::json* value, float whenAbsent = 0.0f);
/// A number (or numeric text) truncated toward zero and kept within the int32 range; whenAbsent for
/// none or null.
std::int32_t ChartInt(const nlohmann::json* value, std::int32_t whenAbsent = 0);
/// True only for a JSON true.
bool ChartBool(const nlohmann::json* value);
/// A tag's text: a string's characters, any other value its JSON text, every double quote removed;
/// empty for none.
std::string ChartTagText(const nlohmann::json* value);
/// A header text: a string as it stands, a number or flag as its JSON text; absent otherwise.
std::optional<std::string> ChartText(const nlohmann::json* value);

} // namespace game
