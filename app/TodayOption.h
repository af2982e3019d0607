#pragma once
// The date --today sets the calendar clock to.

#include <chrono>
#include <optional>
#include <string_view>

namespace commandline {

/// The first and last day --today takes: the clock's arithmetic stays far from its limits, and the
/// stored days stay dates the game can mean.
inline constexpr std::string_view TODAY_FIRST = "2000-01-01";
inline constexpr std::string_view TODAY_LAST = "2099-12-31";

/// Noon (local time) of a real calendar day written YYYY-MM-DD within TODAY_FIRST..TODAY_LAST;
/// empty for anything else.
std::optional<std::chrono::system_clock::time_point> ParseToday(std::string_view text);

} // namespace commandline
