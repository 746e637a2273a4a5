#pragma once

// The records of the summer reading programme.

#include "engine/base/date_time.h"
#include "engine/object/object.h"
#include "floors.h"

namespace Backend {

/// Every donated book is matched by another, so the screens show twice the stored count.
int DonatedBooksToShow(int storedCount);

/// One player's standing.
struct SRCUserDetails {
    SRCUserDetails();

    std::string userName;
    bool showInLeaderboards = false;
    int points = 0;
    int booksDonated = 0;
    std::string currentBookTitle;
    /// A book title is reported by this id.
    std::string currentCheckinId;
    int currentStreak = 0;
    int totalCheckins = 0;
    int highestStreak = 0;
    std::string lastCheckin;
    /// Seconds from `m_DateAtCreation`.
    int64_t nextCheckinAllowed = 0;
    /// The local time at which the record was made or read.
    DateTime m_DateAtCreation;

    int NumBooksDonatedToShow() const { return DonatedBooksToShow(booksDonated); }
    /// The earliest date when `lastCheckin` is not one.
    DateTime LastCheckinDateTime() const;
    /// In local time.
    DateTime NextCheckinAtDate() const;

    LUM_RECORD(SRCUserDetails)
};

struct SRCProfileData {
    bool showInLeaderboards = false;

    static SRCProfileData From(const SRCUserDetails& details) {
        return {details.showInLeaderboards};
    }

    LUM_RECORD(SRCProfileData)
};

struct SRCCheckinSubmitData {
    std::string bookTitle;
    int minutesRead = 0;

    LUM_RECORD(SRCCheckinSubmitData)
};

/// A past check-in.
struct SRCCheckinReportData {
    int minutesRead = 0;
    std::string bookTitle;
    std::string gameId;
    std::string checkinDate;
    std::string userName;

    LUM_RECORD(SRCCheckinReportData)
};

/// The totals over all players.
struct SRCGlobalStatsData {
    static constexpr int MAX_BOOKS_DONATED = 100'000;

    int totalCheckins = 0;
    int booksDonated = 0;
    int threeDayStreak = 0;
    int sevenDayStreak = 0;

    int NumBooksDonatedToShow() const;

    LUM_RECORD(SRCGlobalStatsData)
};

}
