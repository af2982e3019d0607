/*
 * Checks how StoredDate reads and writes dates: a lenient reader for ISO and older culture forms,
 * an ISO writer, and a strict fixed cache form with an explicit zone. Expected instants come from
 * Local and Utc, so a case states which zone its text is meant in.
 */
#include "game/core/stores/StoredDate.h"

#include <chrono>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {
using game::StoredDate;
using TimePoint = StoredDate::TimePoint;
using namespace std::chrono;

// Builds an instant from local calendar fields. std::tm counts years from 1900 and months from 0,
// so March 2024 is stored as 124 and 2.
TimePoint Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // A negative value lets mktime work out whether summer time applies on that date; 0 would put
    // summer dates an hour off in zones that have it.
    tm.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&tm));
}

// Uses calendar arithmetic alone, so the machine's time zone plays no part.
TimePoint Utc(int y, int mo, int d, int h = 0, int mi = 0) {
    return time_point_cast<system_clock::duration>(sys_days{year{y} / mo / d} + hours{h} + minutes{mi});
}

TEST(StoredDateTest, ReadsTheIsoFormAndTheOlderCultureForms) {
    // An offset is subtracted to reach UTC: 10:00 at +02:00 is 08:00, and 10:00 at -0130 is 11:30
    // with the fraction dropped. Text without a zone is local. Slashed dates are month first
    // (3/5/2024 is 5 March) unless the first number cannot be a month, as in 13/03/2024; dotted
    // dates are day first.
    const std::vector<std::pair<std::string, TimePoint>> cases = {
        {"2024-03-05T10:00:00+02:00", Utc(2024, 3, 5, 8)},
        {"2024-03-05T10:00:00Z", Utc(2024, 3, 5, 10)},
        {"2024-03-05T10:00:00.125-0130", Utc(2024, 3, 5, 11, 30)},
        {"2024-03-05T10:00:00", Local(2024, 3, 5, 10)},
        {"2024-03-05", Local(2024, 3, 5)},
        {"3/5/2024", Local(2024, 3, 5)},
        {"03/05/2024 14:30", Local(2024, 3, 5, 14, 30)},
        {"3/5/2024 2:30:15 PM", Local(2024, 3, 5, 14, 30, 15)},
        {"3/5/2024 12:05:00 am", Local(2024, 3, 5, 0, 5)},
        {"13/03/2024", Local(2024, 3, 13)},
        {"05.03.2024 14:30:00", Local(2024, 3, 5, 14, 30)},
        {"5.3.2024.", Local(2024, 3, 5)},
        {"2024/3/5 9:07", Local(2024, 3, 5, 9, 7)},
        {"  3/5/2024  ", Local(2024, 3, 5)},
        {"1/1/0001 12:00:00 AM", StoredDate::Smallest()},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(StoredDate::FromText(text), expected) << text;
}

TEST(StoredDateTest, RefusesTextThatIsNoDate) {
    // Some rows are near misses: a two-digit year, hour 13 with PM, a "T" with no time after it.
    // 1/1/9999 is a real calendar date, yet it is refused too.
    for (const char* text :
         {"", "yesterday", "02/30/2024", "2024-13-01", "3/5/24", "3/5/2024 25:00", "3/5/2024 13:00 PM",
          "2024-03-05T", "2024-03-05T10:00+2", "3-5", "3/5/2024 x", "1/1/9999"})
        EXPECT_EQ(StoredDate::FromText(text), std::nullopt) << text;
    EXPECT_EQ(StoredDate::FromTextOrSmallest("yesterday"), StoredDate::Smallest());
}

TEST(StoredDateTest, IsoTextRoundTripsToTheSecond) {
    for (const TimePoint t : {Utc(2024, 3, 5, 12), Utc(2024, 7, 1, 23, 59), Utc(1999, 12, 31, 0, 1)}) {
        const std::string text = StoredDate::ToIsoText(t);
        // Instants are compared, not texts, so the result does not depend on the zone the text is
        // written in.
        EXPECT_EQ(StoredDate::FromText(text), t) << text;
    }
}

TEST(StoredDateTest, CacheTextKeepsItsFixedForm) {
    EXPECT_EQ(StoredDate::ToCacheText(Utc(2024, 3, 5, 7, 4), StoredDate::Zone::Utc), "03/05/2024 07:04");
    EXPECT_EQ(StoredDate::FromCacheText("03/05/2024 07:04", StoredDate::Zone::Utc), Utc(2024, 3, 5, 7, 4));
    // The text carries no zone, so the caller's choice decides which instant it names. Writer and
    // reader must agree on it.
    EXPECT_EQ(StoredDate::FromCacheText("03/05/2024 07:04", StoredDate::Zone::Local),
              Local(2024, 3, 5, 7, 4));
    const TimePoint t = Utc(2024, 3, 5, 7, 4);
    EXPECT_EQ(StoredDate::FromCacheText(StoredDate::ToCacheText(t, StoredDate::Zone::Local),
                                        StoredDate::Zone::Local),
              t);
    // The smallest date older versions wrote still reads as "long ago".
    EXPECT_EQ(StoredDate::FromCacheText("01/01/0001 00:00", StoredDate::Zone::Utc), StoredDate::Smallest());
    // This reader is stricter than FromText: it refuses unpadded fields and a seconds part, as
    // well as impossible dates and hour 24.
    for (const char* text :
         {"3/5/2024 07:04", "03/05/2024 07:04:00", "02/30/2024 00:00", "03/05/2024 24:00", ""})
        EXPECT_EQ(StoredDate::FromCacheText(text, StoredDate::Zone::Utc), std::nullopt) << text;
}

} // namespace
