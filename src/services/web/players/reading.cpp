// The summer reading programme: profiles, daily check-ins and totals.

#include "services/web/players/reading.h"

#include "services/web/routes.h"

namespace Services {

namespace {

constexpr size_t MaxTitleLength = 200;
// A full day, 1440, is still accepted; 1441 is refused.
constexpr int64_t MaxMinutes = 24 * 60;

/// The profiles of the named players, or of the caller. Others' need their consent.
ValueList ReadProfiles(ApiCall& call, const Value& names) {
    // Whole days since 1970 in UTC, the same count that `RecordCheckIn` stores as `day`; the two
    // must agree for streaks to be right.
    const int64_t today = call.nowMs / MsPerDay;
    // Rounded up, so that the last millisecond of a day gives 1. A 0 would read as if the next
    // check-in were already allowed.
    const int64_t secondsToMidnight = ((today + 1) * MsPerDay - call.nowMs + 999) / 1000;
    // A streak still shows on the day after its last check-in: with one on day 100 it shows on day
    // 101 and reads 0 on day 102. Without a check-in the joined columns are null, so both `iif`
    // tests give 0. Null names select the caller, whose own profile needs no consent.
    return call.Db().Rows(R"(
        SELECT name AS userName, has_consented AS "showInLeaderboards?", r.minutes AS points,
               books AS booksDonated, coalesce(title, '') AS currentBookTitle,
               coalesce(CAST(c.id AS TEXT), '') AS currentCheckinId,
               iif(day >= ?3 - 1, streak, 0) AS currentStreak, checkins AS totalCheckins,
               highest_streak AS highestStreak,
               coalesce(date(made_at / 1000, 'unixepoch'), '') AS lastCheckin,
               iif(day >= ?3, ?4, 0) AS nextCheckinAllowed
        FROM readers r LEFT JOIN checkins c ON c.account = r.account AND made_at = last_checkin_at
        WHERE iif(?1 ISNULL, r.account = ?2, name IN (SELECT value FROM json_each(?1)))
          AND (has_consented OR r.account = ?2))",
                          {names, call.caller.id, today, secondsToMidnight});
}

/// The game asks for consent only while this answers 404.
Reply GetOwnProfile(ApiCall& call) {
    const ValueList profiles = ReadProfiles(call, nullptr);
    Require(!profiles.empty(), Status::NotFound, "There is no reading profile yet.");
    return profiles.front();
}

Reply ListProfiles(ApiCall& call) {
    // Without "usernames" the list is null, which gives the caller's own profile.
    return ReadProfiles(call, call.QueryList("usernames"));
}

Reply SaveProfile(ApiCall& call) {
    // Gives and withdraws consent alike, as the new flag replaces the old row.
    call.Db().Execute("REPLACE INTO reading_profiles VALUES (?, ?)",
                      {call.caller.id, ReadFlag(call.JsonBody(), "showInLeaderboards")});
    return Reply::Done();
}

Reply CheckIn(ApiCall& call) {
    const Value body = call.JsonBody();
    const std::string title = ReadText(body, "bookTitle", MaxTitleLength);
    // A missing or non-integer value becomes -1, so the range check below refuses it with 422 as
    // well.
    const int64_t minutes = body["minutesRead"].IsInteger() ? body["minutesRead"].AsLong() : -1;
    // The game takes every 400 to mean a second check-in.
    Require(minutes >= 0 && minutes <= MaxMinutes, Status::Unprocessable,
            "minutesRead must fit in a day.");
    Require(RecordCheckIn(call.Db(), call.caller.id, call.nowMs, title, minutes),
            Status::BadRequest, "You have already checked in today.");
    return Reply::Done();
}

/// This year's, newest first.
Reply ListCheckIns(ApiCall& call) {
    // The year turns in UTC, so on 1 January the list starts empty.
    return call.Db().Rows(R"(
        SELECT minutes AS minutesRead, title AS bookTitle, 'LMTR' AS gameId,
               strftime('%Y-%m-%dT%H:%M:%S', made_at / 1000, 'unixepoch') AS checkinDate,
               ?2 AS userName
        FROM checkins WHERE account = ?1
        AND strftime('%Y', made_at / 1000, 'unixepoch') = strftime('%Y', ?3 / 1000, 'unixepoch')
        ORDER BY day DESC)",
                          {call.caller.id, call.caller.name, call.nowMs});
}

Reply GetTotals(ApiCall& call) {
    // Summing a comparison counts the rows where it holds; a best streak of 8 counts in both
    // columns. Sums over no rows are null, hence the zeros. Readers without consent are included,
    // as no names are given.
    return call.Db().Row(R"(
        SELECT coalesce(sum(checkins), 0) AS totalCheckins, coalesce(sum(books), 0) AS booksDonated,
               coalesce(sum(highest_streak >= 3), 0) AS threeDayStreak,
               coalesce(sum(highest_streak >= 7), 0) AS sevenDayStreak
        FROM readers)");
}

}

// Returns false, and leaves the first check-in as it was, when the account already has one for
// that day.
bool RecordCheckIn(Database& database, int64_t account, int64_t timeMs, const std::string& title,
                   int64_t minutes) {
    // A first check-in creates the profile without consent; an existing row is ignored, so consent
    // already given stays.
    database.Execute("INSERT OR IGNORE INTO reading_profiles VALUES (?, false)", {account});
    // The streak continues from yesterday's row: 4 there gives 5 here, and no row gives 1. A
    // second check-in on the same day is ignored and changes no row, which makes the result false.
    return database.Execute(R"(
        INSERT OR IGNORE INTO checkins (account, day, made_at, title, minutes, streak)
        VALUES (?1, ?2, ?3, ?4, ?5,
                1 + coalesce((SELECT streak FROM checkins WHERE account = ?1 AND day = ?2 - 1), 0)))",
                            {account, timeMs / MsPerDay, timeMs, title, minutes}) > 0;
}

// Only checking in is closed to banned accounts; they can still read and save their profile.
Routes ReadingRoutes() {
    return {
        {"GET", "api/v1/src/profile", Access::Account, GetOwnProfile},
        {"POST", "api/v1/src/profile", Access::Account, SaveProfile},
        {"PUT", "api/v1/src/profile", Access::Account, SaveProfile},
        {"GET", "api/v1/src/book/titles", Access::Account, ListProfiles},
        {"POST", "api/v1/src/checkin", Access::Player, CheckIn},
        {"GET", "api/v1/src/checkins", Access::Account, ListCheckIns},
        {"GET", "api/v1/src/stats/global", Access::Account, GetTotals},
    };
}

}
