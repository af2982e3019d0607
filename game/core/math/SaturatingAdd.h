#pragma once
// Counters and balances kept in the preference store are 32-bit; a sum past the range stops at its
// end instead of wrapping into a nonsense value.

#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

/// a + b, held within the int32 range.
inline std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

/// A computed amount (a score from a length or a speed) as int32: rounded toward zero and held at
/// the ends of the range, 0 for NaN, so that no float-to-int conversion can overflow.
inline std::int32_t SaturatingInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

} // namespace game
