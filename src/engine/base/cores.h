#pragma once

#include <sched.h>

#include <cstddef>
#include <filesystem>
#include <functional>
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
/// How many cores `ask` counts the process as allowed to run on, asked as the system is for a
/// thread's affinity: with a set of `bytes`, which it fills in, failing with EINVAL while the set
/// is smaller than the machine's cores need, when a set twice as large is tried; none where it
/// fails otherwise, or for sets beyond any machine.
std::optional<int> InAffinity(const std::function<int(size_t bytes, cpu_set_t* cores)>& ask);

}
