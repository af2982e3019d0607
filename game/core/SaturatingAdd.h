#pragma once
// Counters and balances kept in the preference store are 32-bit; a sum past the range stops at its
// end instead of wrapping into a nonsense value.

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

} // namespace game
