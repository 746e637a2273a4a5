/*
 * Finds the content by climbing from the program's own file and keeps the ordered list of folders
 * to search. The list starts with `content` and, where it exists, `generated/content`; added
 * folders go in front, and lookups take the first match.
 */
#include "engine/content/content_folder.h"

namespace Engine::ContentFolder {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> FindAboveProgram(const fs::path& name) {
    // On Linux this link names the running executable, so the working directory plays no part. The
    // nearest folder wins: for "/game/bin/app", "/game/bin" is tried before "/game" and "/".
    fs::path folder = fs::read_symlink("/proc/self/exe");
    while (folder != folder.root_path()) {
        folder = folder.parent_path();
        if (fs::is_directory(folder / name))
            return folder / name;
    }
    return std::nullopt;
}

// Filled on first use. When `Root` throws, the list stays unmade and the next call tries again.
std::vector<fs::path>& Folders() {
    static std::vector<fs::path> folders = [] {
        std::vector<fs::path> found{Root()};
        if (const std::optional<fs::path> generated = FindAboveProgram("generated/content"))
            found.push_back(*generated);
        return found;
    }();
    return folders;
}

}

std::optional<fs::path> FindBuildIndex() {
    const std::optional<fs::path> generated = FindAboveProgram("generated/content");
    if (!generated)
        return std::nullopt;
    fs::path index = generated->parent_path() / "content-index.txt";
    std::error_code ignored;
    return fs::is_regular_file(index, ignored) ? std::optional(index) : std::nullopt;
}

std::optional<fs::path> FindBuildFolder(std::string_view name) {
    const std::optional<fs::path> generated = FindAboveProgram("generated/content");
    if (!generated)
        return std::nullopt;
    fs::path folder = generated->parent_path() / name;
    std::error_code ignored;
    return fs::is_directory(folder, ignored) ? std::optional(folder) : std::nullopt;
}

const fs::path& Root() {
    static const fs::path root = [] {
        const std::optional<fs::path> found = FindAboveProgram("content");
        if (!found)
            throw std::runtime_error("There is no content folder beside the program.");
        return *found;
    }();
    return root;
}

void Add(const fs::path& folder) {
    // Made absolute so that `Remove` finds the same path; the latest addition comes first, and is
    // thus the first that `Remove` meets.
    Folders().insert(Folders().begin(), fs::absolute(folder));
}

void Remove(const fs::path& folder) {
    const auto added = std::ranges::find(Folders(), fs::absolute(folder));
    if (added != Folders().end())
        Folders().erase(added);
}

const std::vector<fs::path>& All() {
    return Folders();
}

std::optional<fs::path> FindFile(std::string_view relativePath) {
    // Normalising first exposes hidden climbs: "a/../../b" becomes "../b" and is refused, while
    // "a/../b" is simply "b".
    const fs::path relative = fs::path(relativePath).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        return std::nullopt;
    std::error_code ignored;
    for (const fs::path& folder : Folders()) {
        if (fs::is_regular_file(folder / relative, ignored))
            return folder / relative;
    }
    return std::nullopt;
}

}
