/*
 * Asks the environment on each call; an unset variable means no.
 */
#include "core/developer_build.h"

namespace Core {

bool IsDeveloperBuild() {
    const char* setting = std::getenv("LUMTREE_DEVELOPER");
    return setting && setting == std::string_view("1");
}

}
