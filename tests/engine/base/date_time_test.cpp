/*
 * Checks calendar arithmetic, time zones and text forms of DateTime against fixed moments, mostly
 * around the leap day of 2024 and a change to summer time.
 */
#include "engine/base/date_time.h"

using namespace Engine;

TEST(DateTime, KnowsTheCalendar) {
    const DateTime date = DateTime::FromUnixMilliseconds(1709210096789);
    EXPECT_EQ(date.ToString("dddd d MMM yy h:mm:ss.fff tt"), "Thursday 29 Feb 24 12:34:56.789 PM");
    EXPECT_EQ(date.ToUnixMilliseconds(), 1709210096789);
    // 2025 has no 29 February, so the day falls back to the 28th.
    EXPECT_EQ(date.AddYears(1).ToString("yyyy-MM-dd"), "2025-02-28");
    EXPECT_EQ(DateTime::Min().ToString(), "01/01/0001 00:00:00");
    EXPECT_THROW(DateTime::Min().AddDays(-1), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX), std::out_of_range);
    EXPECT_EQ((-TimeSpan::FromHours(26.5)).ToString(), "-1.02:30:00");
}

TEST(DateTime, RoundTripsEveryTickAndKindAcrossSummerTime) {
    // Sets the zone for the whole process: summer time starts on the second Sunday of March at
    // 2:00, which is 7:00 UTC on this day. So 7:30 UTC is 3:30 local, and an hour earlier is 1:30.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    // The extra tick of 100 ns shows only in the seventh decimal.
    const DateTime utc = DateTime(2024, 3, 10, 7, 30, 0, DateTime::Kind::Utc).AddTicks(1);
    EXPECT_EQ(utc.ToLocal().ToString("o"), "2024-03-10T03:30:00.0000001-04:00");
    EXPECT_EQ(utc.AddHours(-1).ToLocal().GetHour(), 1);
    EXPECT_EQ(utc.ToLocal().ToUtc(), utc);
    for (DateTime date : {utc, utc.ToLocal(), DateTime::Max()}) {
        const DateTime read = DateTime::Parse(date.ToString("o"));
        EXPECT_EQ(read, date);
        EXPECT_EQ(read.GetKind(), date.GetKind());
    }
}

TEST(DateTime, ReadsCommonFormsAndRefusesImpossibleDates) {
    const DateTime expected(2024, 3, 9, 14, 5, 0);
    for (const char* text : {"2024-03-09T14:05:00Z", " 2024-03-09 14:05 ", "3/9/2024 2:05:00 PM",
                             "Sat, 09 Mar 2024 14:05:00 GMT"})
        EXPECT_EQ(DateTime::TryParse(text), expected) << text;
    // Day first here, whereas the slashed form above is read month first.
    EXPECT_EQ(DateTime::TryParseExact("9/3/2024 14:5:0", "d/M/yyyy H:m:s"), expected);
    for (const char* text : {"", "2023-02-29", "2024-03-09T24:00:00", "2024-03-09x", "soon"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
}
