#pragma once

#include "services/web/store/database.h"

namespace Services {

constexpr std::string_view DatabaseFileName = "lumtree.sqlite";

/// Makes the tables of a new database and says whether it was new. Throws std::runtime_error for a
/// database that a later version wrote.
bool CreateTables(Database& database);

}
