/*
 * Declares two yes-or-no questions about a pair of accounts, answered from the database.
 */
#pragma once

#include "services/web/store/database.h"

namespace Services {

bool AreFriends(Database& database, int64_t first, int64_t second);
bool HasBlocked(Database& database, int64_t blocker, int64_t blocked);

}
