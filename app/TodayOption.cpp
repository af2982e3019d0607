/*
 * Turns the text of a date into a time point at local noon: Day checks the shape and the calendar,
 * then ParseToday checks the range and lets mktime apply the time zone.
 */
#include "TodayOption.h"

#include <cctype>
#include <ctime>

namespace commandline {
namespace {

// Day passes two or four characters, so the value stays below 10000 and cannot overflow; a sign or
// a space is refused.
std::optional<int> Digits(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<std::chrono::year_month_day> Day(std::string_view text) {
    // The length test comes first, which keeps the indexing and the substr calls inside the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto y = Digits(text.substr(0, 4)), m = Digits(text.substr(5, 2)), d = Digits(text.substr(8, 2));
    if (!y || !m || !d) return std::nullopt;
    const std::chrono::year_month_day day{std::chrono::year(*y),
                                          std::chrono::month(static_cast<unsigned>(*m)),
                                          std::chrono::day(static_cast<unsigned>(*d))};
    // Refuses days the month lacks, such as 2023-02-30.
    if (!day.ok()) return std::nullopt;
    return day;
}

} // namespace

std::optional<std::chrono::system_clock::time_point> ParseToday(std::string_view text) {
    const auto day = Day(text);
    if (!day || *day < *Day(TODAY_FIRST) || *day > *Day(TODAY_LAST)) return std::nullopt;
    // Noon, so that a run near midnight stays on the day asked for.
    std::tm local{};
    local.tm_year = static_cast<int>(day->year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(day->month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(day->day()));
    local.tm_hour = 12;
    // Lets mktime work out whether daylight saving applies on that day.
    local.tm_isdst = -1;
    const std::time_t at = std::mktime(&local);
    if (at == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(at);
}

} // namespace commandline
