#pragma once

#include <filesystem>
#include <string_view>

/// A new empty folder among the test's temporary files, named after `name`, so that no two tests
/// of one process share one.
std::filesystem::path NewTestFolder(std::string_view name);
