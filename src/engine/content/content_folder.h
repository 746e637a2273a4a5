#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

/// Where the game's content lies.
namespace Engine::ContentFolder {

/// The `content/` folder beside or above the running program.
const std::filesystem::path& Root();

/// Lays another folder over the content: its files are found first. For tests; call it before
/// anything is loaded.
void Add(const std::filesystem::path& folder);
/// Takes the folder that the last `Add` of it laid over the content away again. For tests.
void Remove(const std::filesystem::path& folder);

/// Every folder that is searched, in order: the added ones, `content/`, and what the build
/// generated.
const std::vector<std::filesystem::path>& All();

/// The list of `content/` and the generated folder that the build writes beside the latter, which
/// is read in place of walking them; none beside a program that was not built here.
std::optional<std::filesystem::path> FindBuildIndex();
/// A folder that the build writes beside the generated content, such as "meshes"; none beside a
/// program that was not built here.
std::optional<std::filesystem::path> FindBuildFolder(std::string_view name);

/// The file at `relativePath` in the first folder that has it. A path that leaves the folder finds
/// nothing.
std::optional<std::filesystem::path> FindFile(std::string_view relativePath);

}
