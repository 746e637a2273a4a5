#pragma once

#include <string_view>

namespace Hub {

/// Whether a path from a book list, or from another player, names a file under the storage base:
/// not empty, no ".." step (also when percent-encoded) and no query or fragment of its own.
bool IsSafeStoragePath(std::string_view path);

}
