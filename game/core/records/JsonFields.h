#pragma once
// Forgiving reads of record fields from JSON that arrives from files and servers (catalogues, banner
// caches, leaderboard answers). A missing or null member keeps the field's default; a member of the
// wrong type keeps it too and is logged, so one bad value never throws or drops a whole record.

#include "engine/debug/Log.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <type_traits>

namespace game {

/// The member of a JSON object; null when the value is not an object, lacks the key or holds null.
const nlohmann::json* JsonMember(const nlohmann::json& object, std::string_view key);

/// A number as int32: floats truncate toward zero and stop at the ends of the range; empty for
/// anything that is not a number.
std::optional<std::int32_t> JsonInt32(const nlohmann::json& value);

/// Reads a member's value into `out` when it fits T; otherwise `out` keeps its value, and the member
/// (`key` of the record named `context`) is logged as having the wrong type. True when it was read.
template <class T>
bool ReadJsonValue(const nlohmann::json& member, std::string_view key, T& out, std::string_view context) {
    if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
        static_assert(sizeof(T) <= sizeof(std::int32_t), "32-bit fields only");
        if (const auto number = JsonInt32(member)) {
            out = static_cast<T>(*number);
            return true;
        }
    } else {
        try {
            out = member.get<T>();
            return true;
        } catch (const nlohmann::json::exception&) {
        }
    }
    ENGINE_LOG_WARN("{}: member '{}' has the wrong type ({}), default kept", context, key,
                    member.type_name());
    return false;
}

/// Reads object[key] into `out` when it is present and fits T; otherwise `out` keeps its value, and a
/// member of the wrong type is logged with `context`. True when the field was read.
template <class T>
bool ReadJsonField(const nlohmann::json& object, std::string_view key, T& out, std::string_view context) {
    const nlohmann::json* member = JsonMember(object, key);
    return member && ReadJsonValue(*member, key, out, context);
}

} // namespace game
