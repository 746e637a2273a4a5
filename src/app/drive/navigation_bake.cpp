/*
 * Loads each scene that may hold a navigation surface and runs its first frames, so that the
 * surfaces bake into a folder on disk. The YAML content is read into memory once; that one list
 * feeds both the stamp, which decides whether there is work to do, and the text search that picks
 * the scenes. The search follows templates through other templates before it looks at scenes.
 * Afterwards the bakes that this run did not keep are deleted, and the new stamp is written last.
 */
#include "app/drive/navigation_bake.h"

#include "engine/base/bytes.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/content/content_folder.h"
#include "engine/content/yaml.h"
#include "engine/navigation/nav_surface.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/scenes.h"

#include <set>
#include <sys/stat.h>

namespace App {

namespace {

namespace fs = std::filesystem;
using namespace Engine;

constexpr std::string_view SurfaceType = "NavSurface";
constexpr std::string_view StampFile = "stamp.txt";
/// The surfaces bake as their scene starts, in its first frames.
constexpr int StartingFrames = 2;

// The whole text stays in memory, since it is digested, searched and, for some scenes, parsed.
struct ContentFile {
    fs::path path;
    std::string text;
};

std::vector<ContentFile> ReadContent() {
    std::vector<ContentFile> files;
    for (const fs::path& folder : ContentFolder::All()) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            // The extension is only what follows the last dot, so ".scene.yaml" and
            // ".template.yaml" files pass here too.
            if (!entry.is_regular_file() || entry.path().extension() != ".yaml")
                continue;
            if (std::optional<std::string> text = Files::ReadAll(entry.path()))
                files.push_back({entry.path(), std::move(*text)});
        }
    }
    // Directory iteration has no fixed order; without the sort, unchanged content could give a
    // different stamp.
    std::ranges::sort(files, {}, &ContentFile::path);
    return files;
}

/// Differs whenever a content file or this program does.
std::string StampOf(const std::vector<ContentFile>& files) {
    struct stat program{};
    stat("/proc/self/exe", &program);
    std::string all =
        fmt::format("{}-{}.{}\n", program.st_size, program.st_mtim.tv_sec, program.st_mtim.tv_nsec);
    // Each file adds its path as well as its digest, so a rename alone changes the stamp.
    for (const ContentFile& file : files)
        all += fmt::format("{} {}\n", file.path.string(),
                           Hex::Encode(ViewAsBytes(QuickDigest(file.text))));
    return Hex::Encode(ViewAsBytes(QuickDigest(all)));
}

/// The address by which other files name a template file, such as "world/island_base".
std::optional<std::string> TemplateAddress(const fs::path& path) {
    constexpr std::string_view Extension = ".template.yaml";
    for (const fs::path& folder : ContentFolder::All()) {
        const std::string relative = path.lexically_relative(folder).generic_string();
        // A path outside this folder comes out empty or starting with "..", and the next folder is
        // tried.
        if (!relative.empty() && !relative.starts_with("..") && relative.ends_with(Extension))
            return relative.substr(0, relative.size() - Extension.size());
    }
    return std::nullopt;
}

// Finds the address only as a whole word: in "base: world/island_base", "world/island" is followed
// by "_" and does not count, while "world/island_base" ends the text and does.
bool Names(std::string_view text, std::string_view address) {
    for (size_t at = text.find(address); at != std::string_view::npos;
         at = text.find(address, at + 1)) {
        const size_t end = at + address.size();
        const bool startsWord =
            at == 0 || std::string_view(" :{[\"'").find(text[at - 1]) != std::string_view::npos;
        const bool endsWord =
            end == text.size() ||
            std::string_view(" ,}]\"'\n\r").find(text[end]) != std::string_view::npos;
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

/// The names of the scenes that hold a surface, themselves or through the templates they use.
std::vector<std::string> ScenesWithSurfaces(const std::vector<ContentFile>& files) {
    std::vector<std::string> holders;
    for (const ContentFile& file : files) {
        // A plain text search: a file that merely mentions the type counts too, at the cost of a
        // needless load.
        if (file.text.find(SurfaceType) == std::string::npos)
            continue;
        if (std::optional<std::string> address = TemplateAddress(file.path))
            holders.push_back(std::move(*address));
    }
    // Templates built from those hold surfaces too.
    for (size_t known = 0; known != holders.size();) {
        // Passes repeat until one adds nothing. If C uses B, B uses A, and only A has a surface, a
        // pass that meets C before B adds just B; the next adds C, and a third ends the loop.
        known = holders.size();
        for (const ContentFile& file : files) {
            const std::optional<std::string> address = TemplateAddress(file.path);
            if (address && std::ranges::find(holders, *address) == holders.end() &&
                std::ranges::any_of(holders,
                                    [&](auto& holder) { return Names(file.text, holder); }))
                holders.push_back(*address);
        }
    }
    std::vector<std::string> scenes;
    for (const ContentFile& file : files) {
        // The scene's name comes from inside the file, not from its path; one without a scalar
        // name is left out.
        if (!file.path.native().ends_with(".scene.yaml"))
            continue;
        const bool hasSurface =
            file.text.find(SurfaceType) != std::string::npos ||
            std::ranges::any_of(holders, [&](auto& holder) { return Names(file.text, holder); });
        if (!hasSurface)
            continue;
        try {
            const Node root = Yaml::Parse(file.text, file.path.string());
            if (const Node* name = root.Find("name"); name && name->IsScalar())
                scenes.push_back(name->AsText());
        } catch (const ContentError&) {
            // The content check reports it; the game bakes what it can as it loads.
        }
    }
    return scenes;
}

}

void BakeNavigation(const fs::path& folder) {
    fs::create_directories(folder);
    const std::vector<ContentFile> files = ReadContent();
    const std::string stamp = StampOf(files);
    // A missing stamp file equals no stamp, so a first run goes on to bake.
    if (Files::ReadAll(folder / StampFile) == stamp)
        return;

    // Must come before the first scene loads, since surfaces bake during the frames run below.
    NavSurface::KeepBakesIn(folder);
    const std::vector<std::string> scenes = ScenesWithSurfaces(files);
    for (const std::string& scene : scenes) {
        try {
            Scenes::LoadNow(scene);
            FrameLoop::RunFrames(StartingFrames);
        } catch (const std::exception& error) {
            // Left to be baked as the game starts it.
            Log::Warning("{} was not baked: {}", scene, error.what());
        }
    }
    const std::set<std::string> kept(NavSurface::GetKeptKeys().begin(),
                                     NavSurface::GetKeptKeys().end());
    int removed = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // Bakes are matched by file name without ".nav"; other files, such as the stamp, are left
        // alone.
        if (entry.path().extension() == ".nav" && !kept.contains(entry.path().stem().string()))
            removed += fs::remove(entry.path());
    }
    // A run that stops before this line leaves the earlier stamp or none, so the next one bakes
    // again.
    Files::WriteAtomically(folder / StampFile, stamp);
    fmt::print("Baked navigation: {} scenes, {} grounds, {} removed\n", scenes.size(), kept.size(),
               removed);
}

}
