#pragma once

#include <filesystem>

namespace App {

/// Bakes the walkable ground of every scene that has a navigation surface into `folder`, as the
/// game gathers it when the scene starts, so that a start reads it in place of baking it. Does
/// nothing while the content and this program are as they were at the last bake, and removes
/// what no scene bakes any more.
void BakeNavigation(const std::filesystem::path& folder);

}
