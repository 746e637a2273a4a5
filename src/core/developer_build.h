#pragma once

namespace Core {

/// Whether this run has the tools and log lines that only developers get. It does when the
/// environment variable LUMTREE_DEVELOPER is 1.
bool IsDeveloperBuild();

}
