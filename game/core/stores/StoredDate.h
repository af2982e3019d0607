#pragma once
// Dates kept as text in the preference store.
//  - Progress dates (last login, last coins-for-an-ad reset) are written as ISO-8601 with the local
//    offset ("2024-03-05T14:30:00+01:00"), which reads back the same whatever the locale. Older
//    versions wrote them in the device culture's short form, so the reader also takes "M/d/yyyy"
//    (month first, or day first when the first number cannot be a month), "d.M.yyyy", "yyyy/M/d",
//    each with an optional time ("H:mm", "h:mm:ss PM").
//  - Cache dates keep the fixed form "MM/dd/yyyy HH:mm" that stored values already use, in local time
//    or in UTC depending on the key.
// Dates before 1900 read as Smallest(): older versions wrote the smallest representable date as
// year 1, which must still count as "long ago" without leaving the clock's range.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Text forms of stored dates.
class StoredDate {
public:
    StoredDate() = delete;
    using TimePoint = std::chrono::system_clock::time_point;
    /// Which clock a cache date's fields are in.
    enum class Zone { Local, Utc };

    /// The date that stands for "never": 1900-01-01 00:00 UTC, earlier than any date the game writes.
    static TimePoint Smallest();

    /// The moment as local ISO-8601 date and time with its UTC offset, to the second.
    static std::string ToIsoText(TimePoint time);
    /// Reads the ISO form or an older culture form (see above); empty when the text is neither, or
    /// names a day that does not exist or a year after 2200.
    static std::optional<TimePoint> FromText(std::string_view text);
    /// FromText, with Smallest() for empty or unreadable text.
    static TimePoint FromTextOrSmallest(std::string_view text);

    /// The moment as "MM/dd/yyyy HH:mm" in local time or UTC.
    static std::string ToCacheText(TimePoint time, Zone zone);
    /// Reads "MM/dd/yyyy HH:mm" exactly; empty when the text has another shape or names no real date.
    static std::optional<TimePoint> FromCacheText(std::string_view text, Zone zone);

    /// Hours (fractional) from `then` to `now`; negative when `then` lies ahead.
    static double HoursBetween(TimePoint then, TimePoint now);
};

} // namespace game
