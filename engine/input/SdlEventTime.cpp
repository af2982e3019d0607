#include "engine/input/SdlEventTime.h"

#include <algorithm>

namespace engine::input {

double SdlEventTime(std::uint32_t eventTicks, std::uint64_t nowTicks, double clockNow, double earliest) {
    // Unsigned 32-bit difference: right across the stamp's wrap-around. A stamp a little ahead of
    // now (read before the stamp was taken) comes out huge and negative ages are not possible, so
    // anything over half the range counts as "just now".
    const std::uint32_t age = static_cast<std::uint32_t>(nowTicks) - eventTicks;
    const double ageSeconds = age > 0x7FFFFFFFu ? 0.0 : static_cast<double>(age) / 1000.0;
    const double low = std::min(earliest, clockNow);
    return std::clamp(clockNow - ageSeconds, low, clockNow);
}

} // namespace engine::input
