#pragma once

#include "services/web/store/database.h"

namespace Services {

constexpr int64_t MsPerDay = 24 * 60 * 60 * 1000;

/// Records a day's reading and carries the streak on; false when that day has a check-in already.
/// Days turn at midnight UTC.
bool RecordCheckIn(Database& database, int64_t account, int64_t timeMs, const std::string& title,
                   int64_t minutes);

}
