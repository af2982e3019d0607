/*
 * Converts moments to and from two kinds of text: a tolerant form that accepts several date
 * orders, clock styles and zones, and a strict fixed-width cache form. Both readers walk the text
 * with a Cursor, fill a DateFields and leave range checks and conversion to ToTimePoint, so a text
 * can parse and still be refused there. Both writers split the moment with Fields and return an
 * empty string if that fails.
 */
#include "game/core/stores/StoredDate.h"

#include <cctype>
#include <ctime>
#include <fmt/format.h>

namespace game {
namespace {
using std::chrono::system_clock;
using TimePoint = StoredDate::TimePoint;

// Years before the first are raised to Smallest(), and years after the last are refused. Where
// system_clock counts 64-bit nanoseconds it spans roughly 1677 to 2262, so these limits keep
// conversions from overflowing.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2200;

/// Calendar fields read from a text, before they are turned into a moment.
struct DateFields {
    // The time fields stay 0 when a text has only a date, which makes it midnight.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::optional<int> offsetMinutes; ///< east of UTC; none = local time
};

/// Reads text left to right; every read either consumes what it asked for or leaves the position.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}
    bool AtEnd() const { return pos_ >= text_.size(); }
    // The '\0' at the end matches no digit or separator, so Take and Number need no bounds check
    // of their own.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    void SkipSpaces() {
        while (!AtEnd() && text_[pos_] == ' ') ++pos_;
    }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++pos_;
        return true;
    }
    /// 1 to maxDigits decimal digits; the count read goes to `digits`.
    bool Number(int maxDigits, int& value, int* digits = nullptr) {
        // The digit limit also guards the int: callers ask for at most 9 digits, and 999,999,999
        // still fits in 32 bits.
        int count = 0;
        value = 0;
        while (count < maxDigits && std::isdigit(static_cast<unsigned char>(Peek()))) {
            value = value * 10 + (text_[pos_++] - '0');
            ++count;
        }
        if (digits) *digits = count;
        return count > 0;
    }
    /// Exactly `count` digits.
    bool Digits(int count, int& value) {
        // A run shorter than `count` has already been consumed when this returns false, so callers
        // give up on the whole text. A longer run leaves its extra digits for the next read to
        // trip over.
        int read = 0;
        return Number(count, value, &read) && read == count;
    }
    /// A case-insensitive word.
    bool TakeWord(std::string_view word) {
        // Only the text is upper-cased, so `word` must be passed in capitals. The position moves
        // only after the whole word matches, which lets the caller try another word.
        if (text_.size() - pos_ < word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(text_[pos_ + i])) != word[i]) return false;
        pos_ += word.size();
        return true;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

// Digit counts and the separator decide the field order; whether the numbers form a real date is
// left to ToTimePoint.
bool ReadDatePart(Cursor& in, DateFields& f) {
    int a = 0, b = 0, c = 0, aDigits = 0, cDigits = 0;
    if (!in.Number(4, a, &aDigits)) return false;
    const char sep = in.Peek();
    if (sep != '/' && sep != '.' && sep != '-') return false;
    // The same separator must appear twice, so "2024-05/06" is refused.
    in.Take(sep);
    if (!in.Number(2, b) || !in.Take(sep) || !in.Number(4, c, &cDigits)) return false;
    if (aDigits == 4) { // year first: ISO, "yyyy/M/d", "yyyy.M.d"
        if (cDigits > 2) return false;
        f.year = a, f.month = b, f.day = c;
        return true;
    }
    // With the year last it needs four digits; "5/6/24" is refused rather than guessing a century.
    if (aDigits > 2 || cDigits != 4) return false;
    if (sep == '/') { // month first, unless the first number cannot be a month
        f.month = a, f.day = b;
        // "25/12/2023" starts as month 25, day 12 and is swapped to 25 December, while
        // "05/06/2023" stays 6 May. "25/13/2023" is not swapped and fails later in ToTimePoint.
        if (f.month > 12 && f.day <= 12) std::swap(f.month, f.day);
    } else {
        f.day = a, f.month = b;
    }
    f.year = c;
    return true;
}

bool ReadTimePart(Cursor& in, DateFields& f) {
    if (!in.Number(2, f.hour) || !in.Take(':') || !in.Digits(2, f.minute)) return false;
    if (in.Take(':')) {
        if (!in.Digits(2, f.second)) return false;
        if (in.Take('.')) { // fractions of a second are dropped
            int ignored = 0;
            // At least one digit must follow the point. Nine are read as a number that cannot
            // overflow, and the loop below discards the rest.
            if (!in.Number(9, ignored)) return false;
            while (std::isdigit(static_cast<unsigned char>(in.Peek()))) in.Take(in.Peek());
        }
    }
    // These spaces may precede AM or PM but also a zone, as in "10:00 +02:00".
    in.SkipSpaces();
    const bool am = in.TakeWord("AM");
    const bool pm = !am && in.TakeWord("PM");
    if (am || pm) {
        if (f.hour < 1 || f.hour > 12) return false;
        // The remainder turns 12 into 0 before the afternoon is added: 12 AM gives 0, 12 PM gives
        // 12 and 3 PM gives 15.
        f.hour = f.hour % 12 + (pm ? 12 : 0);
    }
    return true;
}

bool ReadZonePart(Cursor& in, DateFields& f) {
    if (in.Take('Z')) {
        // Zero differs from an empty offset: zero means UTC, empty means local time.
        f.offsetMinutes = 0;
        return true;
    }
    const char sign = in.Peek();
    if (sign != '+' && sign != '-') return true; // no zone: local time
    in.Take(sign);
    int hours = 0, minutes = 0;
    if (!in.Digits(2, hours)) return false;
    in.Take(':');
    if (!in.Digits(2, minutes) || hours > 23 || minutes > 59) return false;
    // Minutes take the sign along with the hours: "+05:30" gives 330 and "-0330" gives -210.
    f.offsetMinutes = (sign == '-' ? -1 : 1) * (hours * 60 + minutes);
    return true;
}

std::optional<TimePoint> ToTimePoint(const DateFields& f) {
    using namespace std::chrono;
    const year_month_day ymd{year{f.year}, month{static_cast<unsigned>(f.month)},
                             day{static_cast<unsigned>(f.day)}};
    // Runs before the year limits, so an impossible date such as 30 February is refused even in a
    // year that would be raised to Smallest(). Hour 24 and second 60 are refused too.
    if (!ymd.ok() || f.hour > 23 || f.minute > 59 || f.second > 59) return std::nullopt;
    if (f.year > kLastYear) return std::nullopt;
    if (f.year < kFirstYear) return StoredDate::Smallest();
    if (f.offsetMinutes) {
        // Subtracting an eastern offset leads back to UTC: 12:00 at +05:30 is 12 hours minus 330
        // minutes, or 06:30 UTC.
        const sys_seconds utc =
            sys_days{ymd} + hours{f.hour} + minutes{f.minute - *f.offsetMinutes} + seconds{f.second};
        return time_point_cast<system_clock::duration>(utc);
    }
    std::tm local{};
    local.tm_year = f.year - 1900;
    local.tm_mon = f.month - 1;
    local.tm_mday = f.day;
    local.tm_hour = f.hour;
    local.tm_min = f.minute;
    local.tm_sec = f.second;
    // A negative flag lets mktime work out whether daylight saving applies on that date; 0 would
    // declare standard time and shift summer times by the saving.
    local.tm_isdst = -1;
    local.tm_wday = -1; // mktime fills it in on success; -1 alone is also a valid result
    const std::time_t t = std::mktime(&local);
    if (local.tm_wday < 0) return std::nullopt;
    return system_clock::from_time_t(t);
}

// The _r functions fill the caller's own struct instead of a shared static one, so another
// thread's conversion cannot overwrite it.
std::optional<std::tm> Fields(TimePoint time, StoredDate::Zone zone) {
    const std::time_t t = system_clock::to_time_t(time);
    std::tm out{};
    const bool ok =
        zone == StoredDate::Zone::Utc ? gmtime_r(&t, &out) != nullptr : localtime_r(&t, &out) != nullptr;
    if (!ok) return std::nullopt;
    return out;
}
} // namespace

TimePoint StoredDate::Smallest() {
    using namespace std::chrono;
    // Midnight UTC on 1 January 1900, independent of the device's zone.
    return time_point_cast<system_clock::duration>(sys_days{year{kFirstYear} / January / 1});
}

std::string StoredDate::ToIsoText(TimePoint time) {
    const auto tm = Fields(time, Zone::Local);
    if (!tm) return {};
    // tm_gmtoff is in seconds east of UTC. The sign is printed apart from the magnitude: -12600
    // becomes -210 minutes, then 210, then "-03:30".
    const long offset = tm->tm_gmtoff / 60;
    const long absOffset = offset < 0 ? -offset : offset;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", tm->tm_year + 1900, tm->tm_mon + 1,
                       tm->tm_mday, tm->tm_hour, tm->tm_min, tm->tm_sec, offset < 0 ? '-' : '+',
                       absOffset / 60, absOffset % 60);
}

std::optional<TimePoint> StoredDate::FromText(std::string_view text) {
    Cursor in(text);
    DateFields f;
    in.SkipSpaces();
    if (!ReadDatePart(in, f)) return std::nullopt;
    in.Take('.'); // some cultures close the date with a point
    if (in.Peek() == 'T' || in.Peek() == ' ') {
        const bool iso = in.Take('T');
        if (!iso) in.SkipSpaces();
        // A 'T' demands a time after it, but a space may just be trailing, so "5/6/2024 " is
        // accepted as a date alone.
        if (iso || !in.AtEnd()) {
            if (!ReadTimePart(in, f)) return std::nullopt;
            if (!ReadZonePart(in, f)) return std::nullopt;
        }
    }
    in.SkipSpaces();
    // Leftover characters refuse the whole text instead of being ignored.
    if (!in.AtEnd()) return std::nullopt;
    return ToTimePoint(f);
}

TimePoint StoredDate::FromTextOrSmallest(std::string_view text) {
    return FromText(text).value_or(Smallest());
}

// Seconds and zone are not written, so the reader must pass the same zone. The zero padding is
// required because FromCacheText wants exact widths.
std::string StoredDate::ToCacheText(TimePoint time, Zone zone) {
    const auto tm = Fields(time, zone);
    if (!tm) return {};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}", tm->tm_mon + 1, tm->tm_mday, tm->tm_year + 1900,
                       tm->tm_hour, tm->tm_min);
}

// Accepts just the layout ToCacheText writes; "3/5/2024 10:00" fails for lack of padding.
std::optional<TimePoint> StoredDate::FromCacheText(std::string_view text, Zone zone) {
    Cursor in(text);
    DateFields f;
    if (!in.Digits(2, f.month) || !in.Take('/') || !in.Digits(2, f.day) || !in.Take('/') ||
        !in.Digits(4, f.year) || !in.Take(' ') || !in.Digits(2, f.hour) || !in.Take(':') ||
        !in.Digits(2, f.minute) || !in.AtEnd())
        return std::nullopt;
    // A zero offset sends ToTimePoint down its UTC path; for Local the offset stays empty and
    // mktime converts.
    if (zone == Zone::Utc) f.offsetMinutes = 0;
    return ToTimePoint(f);
}

double StoredDate::HoursBetween(TimePoint then, TimePoint now) {
    using namespace std::chrono;
    // Whole seconds first: the difference of two nanosecond clocks a few centuries apart would overflow.
    const auto seconds =
        time_point_cast<std::chrono::seconds>(now) - time_point_cast<std::chrono::seconds>(then);
    // Fractions are kept, so 90 minutes gives 1.5; the result is negative when `then` is later
    // than `now`.
    return static_cast<double>(seconds.count()) / 3600.0;
}

} // namespace game
