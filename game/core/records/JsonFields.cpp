/*
 * Looks up members and converts numbers for the forgiving field readers, reporting absence or a
 * wrong type through empty results instead of exceptions.
 */
#include "game/core/records/JsonFields.h"

namespace game {

const nlohmann::json* JsonMember(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

std::optional<std::int32_t> JsonInt32(const nlohmann::json& value) {
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    double number = 0;
    // The library counts unsigned values as integers too, so they are excluded here and read as
    // 64-bit unsigned below.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const auto v = value.get<std::int64_t>();
        number = static_cast<double>(v);
    } else if (value.is_number_unsigned()) {
        number = static_cast<double>(value.get<std::uint64_t>());
    } else if (value.is_number_float()) {
        number = value.get<double>();
        // NaN would pass both range tests and reach the cast, which is undefined for it.
        if (std::isnan(number)) return 0;
    } else {
        return std::nullopt;
    }
    // Clamping comes before the cast: 3e9 gives 2147483647, while -2.7 gives -2.
    if (number <= kMin) return std::numeric_limits<std::int32_t>::min();
    if (number >= kMax) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(number));
}

} // namespace game
