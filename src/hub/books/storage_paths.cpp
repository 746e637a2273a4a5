/*
 * Decides whether a path stays under the storage base by looking for climbing steps and query or
 * fragment marks in both its raw and its percent-decoded form.
 */
#include "hub/books/storage_paths.h"

#include "engine/base/text.h"

namespace Hub {

namespace {

bool HasClimbingStep(std::string_view path) {
    for (const std::string& step : Strings::SplitAny(path, "/\\"))
        if (Strings::Trim(step) == "..")
            return true;
    return false;
}

bool HasQueryOrFragment(std::string_view path) {
    return path.find_first_of("?#") != std::string_view::npos;
}

}

bool IsSafeStoragePath(std::string_view path) {
    if (Strings::IsBlank(path))
        return false;
    // "%2e%2e/a" holds no ".." as written, but decodes to "../a" and is refused.
    const std::string decoded = Strings::PercentDecode(path);
    return !HasClimbingStep(path) && !HasClimbingStep(decoded) && !HasQueryOrFragment(path) &&
           !HasQueryOrFragment(decoded);
}

}
