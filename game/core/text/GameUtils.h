#pragma once
// The shared text formats of durations, clock times and numbers, and two small look-ups.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::anim {
class Animator;
}

namespace game {

/// Static text formats shared by the screens.
struct GameUtils {
    /// Whole seconds as "1d 1h 1m 1sec": days, hours and minutes only when present, seconds
    /// always (59 -> "59sec", 3725 -> "1h 2m 5sec"). Negative counts as 0.
    static std::string FormatDuration(std::int64_t seconds);
    /// Whole seconds as a clock: "05", "01:05", "10:05", "1:00:05", "1:00:00:05". Minutes are left
    /// out below an hour when they are 0; from an hour on they always print, in two digits.
    static std::string FormatClockTime(std::int64_t seconds);
    /// A whole number with thousands grouped: 1234567 -> "1,234,567".
    static std::string FormatNumber(std::int64_t value);
    /// A figure the game computes in whole hundredths (an accuracy), given as that count over 100,
    /// in its shortest form with at most two decimals: 7.87 -> "7.87", 97.5 -> "97.5", 100 -> "100".
    /// The count is read back to the nearest hundredth, never cut from the float, which lies just
    /// below many such values.
    static std::string FormatHundredths(float value);
    /// True when some entry equals `text`, both lower-cased.
    static bool HasArrayItemIgnoreCase(const std::vector<std::string>& array, std::string_view text);
    /// True when there is an animator and it has a parameter of exactly that name.
    static bool HasAnimatorParameter(std::string_view name, const engine::anim::Animator* animator);
};

} // namespace game
