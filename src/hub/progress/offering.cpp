/*
 * Decides whether something can be offered by checking that everything it needs, named as a class
 * or a scene, exists.
 */
#include "hub/progress/offering.h"

#include "engine/engine.h"

#include <set>

namespace Hub {

namespace {

std::set<std::string> CollectClassNames() {
    std::set<std::string> names;
    // "A.B" gives "B"; without a dot, rfind's npos plus 1 wraps to 0 and keeps the whole name.
    for (const std::string_view name : Type::AllNames())
        names.emplace(name.substr(name.rfind('.') + 1));
    return names;
}

}

// The names are collected once, on the first call. An empty list of needs gives true.
bool IsOffered(const std::vector<std::string>& needs) {
    static const std::set<std::string> classNames = CollectClassNames();
    return std::ranges::all_of(needs, [](const std::string& name) {
        return classNames.contains(name) || Scenes::Exists(name);
    });
}

}
