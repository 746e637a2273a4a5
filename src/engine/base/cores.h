#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

/// How many cores the process may keep busy at once, which everything that starts threads of its
/// own to share out work follows: the engine's workers and the software rasteriser's drawing
/// threads.
namespace Engine::Cores {

/// Those that the process may run on, as a thread's affinity counts them, but no more than the
/// process's control groups give it the time of (`InTimeLimit`); at least one.
int Usable();
/// Cores' worth of time, rounded up, that the control groups listed in `groups` (as the system
/// lists a process's own) allow in each period: the fewest that any of them or any group they are
/// within allows, their folders under `root`; none where none of them sets a limit.
std::optional<int> InTimeLimit(const std::filesystem::path& root, std::string_view groups);

}
