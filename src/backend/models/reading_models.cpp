/*
 * Lists the fields of the reading records and derives from them the dates and book counts for the
 * screens.
 */
#include "backend/models/reading_models.h"

#include "engine/object/describe.h"
#include "engine/runtime/time.h"

LUM_DESCRIBE_RECORD(Backend::SRCUserDetails,
                    Fields(userName, showInLeaderboards, points, booksDonated, currentBookTitle,
                           currentCheckinId, currentStreak, totalCheckins, highestStreak,
                           lastCheckin, nextCheckinAllowed))
LUM_DESCRIBE_RECORD(Backend::SRCProfileData, Fields(showInLeaderboards))
LUM_DESCRIBE_RECORD(Backend::SRCCheckinSubmitData, Fields(bookTitle, minutesRead))
LUM_DESCRIBE_RECORD(Backend::SRCCheckinReportData,
                    Fields(minutesRead, bookTitle, gameId, checkinDate, userName))
LUM_DESCRIBE_RECORD(Backend::SRCGlobalStatsData,
                    Fields(totalCheckins, booksDonated, threeDayStreak, sevenDayStreak))

namespace Backend {

int DonatedBooksToShow(int storedCount) {
    // Doubling in 64 bits avoids int overflow: 1,500,000,000 becomes 3,000,000,000 and is then cut
    // to 2,147,483,647.
    return int(std::clamp<int64_t>(2 * int64_t(storedCount), INT32_MIN, INT32_MAX));
}

// `nextCheckinAllowed` counts from this moment, so it is taken as the record is made. It is not
// among the described fields.
SRCUserDetails::SRCUserDetails() : m_DateAtCreation(Time::LocalNow()) {}

DateTime SRCUserDetails::LastCheckinDateTime() const {
    return DateTime::TryParse(lastCheckin).value_or(DateTime::Min());
}

DateTime SRCUserDetails::NextCheckinAtDate() const {
    return m_DateAtCreation.AddSeconds(int32_t(nextCheckinAllowed));
}

int SRCGlobalStatsData::NumBooksDonatedToShow() const {
    // The cap applies after doubling, so 50,000 stored books already reach the 100,000 limit.
    return std::min(DonatedBooksToShow(booksDonated), MAX_BOOKS_DONATED);
}

}
