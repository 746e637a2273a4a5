#pragma once

#include "services/web/store/database.h"

namespace Services {

/// Fills a new database with the players, circles and posts of `folder`, dated back from `nowMs`.
/// The players have no password. Throws `ContentError`.
void SeedCommunity(Database& database, const std::filesystem::path& folder, int64_t nowMs);

}
