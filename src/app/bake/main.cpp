// lumtree-bake MESH_FOLDER NODE_FOLDER: makes the mesh of every recipe in the content folders ahead
// of time, so that the game reads it in place of making it as it starts. A recipe is a mesh file,
// or a list or map of shapes written in place of a mesh in any other content file. It also packs
// the parsed nodes of every content file, which the game decodes in place of parsing a file that is
// as it was.
//
// It keeps what it made before while a file, the meshes that it includes and this program stay as
// they were: `manifest.txt` names the keys found in each file by its digest. Baked meshes that no
// file asks for any more are removed.

#include "engine/base/bytes.h"
#include "engine/base/files.h"
#include "engine/content/content_folder.h"
#include "engine/content/yaml.h"
#include "engine/render/mesh/recipe/baked_recipes.h"
#include "engine/render/mesh/recipe/recipe_shapes.h"

#include <fstream>
#include <set>
#include <sys/stat.h>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

/// Keys found in a content file, by the file's digest.
using Manifest = std::map<std::string, std::vector<std::string>>;

/// Differs whenever this program is built again, as its recipes may then make other meshes.
std::string ProgramStamp() {
    struct stat status{};
    stat("/proc/self/exe", &status);
    return fmt::format("{}-{}.{}", status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

/// None when another build of this program wrote it.
std::optional<Manifest> ReadManifest(const fs::path& file, const std::string& stamp) {
    Manifest manifest;
    std::ifstream stream(file);
    std::string line;
    if (!std::getline(stream, line) || line != "program " + stamp)
        return std::nullopt;
    while (std::getline(stream, line)) {
        std::istringstream words(line);
        std::string digest, key;
        words >> digest;
        std::vector<std::string>& keys = manifest[digest];
        while (words >> key)
            keys.push_back(key);
    }
    return manifest;
}

void WriteManifest(const fs::path& file, const std::string& stamp, const Manifest& manifest) {
    std::string text = "program " + stamp + "\n";
    for (const auto& [digest, keys] : manifest)
        text += fmt::format("{} {}\n", digest, fmt::join(keys, " "));
    Files::WriteAtomically(file, text);
}

bool IsShape(const Node& node) {
    if (!node.IsMap())
        return false;
    return std::ranges::any_of(node, [](const Node& entry) {
        return Recipe::IsShapeKind(entry.GetKey()) || entry.GetKey() == "group" ||
               (entry.GetKey() == "mesh" && entry.IsScalar());
    });
}

/// A mesh written in place: a map with `shapes`, one shape, or a list of shapes. A map that only
/// names a mesh file and a material, as a renderer's fields do, is not one.
bool IsRecipe(const Node& node) {
    if (node.IsList())
        return node.size() > 0 && std::ranges::all_of(node, IsShape);
    if (!node.IsMap())
        return false;
    if (node.Find("shapes") || std::ranges::any_of(node, [](const Node& entry) {
            return Recipe::IsShapeKind(entry.GetKey()) || entry.GetKey() == "group";
        }))
        return true;
    const Node* mesh = node.Find("mesh");
    return mesh && mesh->IsScalar() &&
           std::ranges::all_of(node,
                               [](const Node& entry) {
                                   return entry.GetKey() == "mesh" ||
                                          Recipe::IsShapeOption(entry.GetKey());
                               }) &&
           std::ranges::any_of(node, [](const Node& entry) {
               return entry.GetKey() != "mesh" && entry.GetKey() != "material" &&
                      entry.GetKey() != "texture";
           });
}

void FindRecipes(const Node& node, std::vector<const Node*>& recipes) {
    if (IsRecipe(node)) {
        recipes.push_back(&node);
        return;
    }
    if (!node.IsScalar()) {
        for (const Node& item : node)
            FindRecipes(item, recipes);
    }
}

/// Writes the pack of every file's nodes. The nodes of a file whose bytes were packed by this
/// program are kept; the others are parsed.
void PackNodes(const fs::path& folder, const std::vector<fs::path>& files,
               const std::string& stamp) {
    const fs::path file = folder / Yaml::Pack::FileName;
    const Yaml::Pack before(file);
    const bool isCurrent = before.GetStamp() == stamp;
    std::map<std::string, std::string> encoded;
    int parsed = 0;
    for (const fs::path& path : files) {
        const std::optional<std::string> bytes = Files::ReadAll(path);
        if (!bytes)
            continue;
        std::string key = Yaml::Pack::KeyOf(*bytes);
        if (encoded.contains(key))
            continue;
        if (const std::optional<std::string_view> known =
                isCurrent ? before.Find(key) : std::nullopt) {
            encoded.emplace(std::move(key), *known);
            continue;
        }
        try {
            encoded.emplace(std::move(key), Yaml::Encode(Yaml::Parse(*bytes, path.string())));
            ++parsed;
        } catch (const ContentError&) {
            // Left out: the game parses it, and reports its fault, as it loads.
        }
    }
    if (isCurrent && parsed == 0 && encoded.size() == before.size())
        return;
    Files::WriteAtomically(file, Yaml::Pack::Make(encoded, stamp));
    fmt::print("Packed content files: {} parsed, {} in all\n", parsed, encoded.size());
}

class Baker {
public:
    Baker(fs::path folder, Manifest before)
        : m_Folder(std::move(folder)), m_Before(std::move(before)) {}

    void BakeFile(const fs::path& file) {
        const std::optional<std::string> bytes = Files::ReadAll(file);
        if (!bytes)
            return;
        const std::string digest = Hex::Encode(ViewAsBytes(Recipe::Baked::DigestOf(*bytes)));
        if (m_After.contains(digest))
            return;
        if (const auto known = m_Before.find(digest);
            known != m_Before.end() &&
            std::ranges::all_of(known->second, [this](auto& key) { return IsCurrent(key); })) {
            m_After[digest] = known->second;
            return;
        }
        std::vector<std::string>& keys = m_After[digest];
        try {
            const Node root = Yaml::ParseFile(file);
            std::vector<const Node*> recipes;
            if (file.native().ends_with(".mesh.yaml"))
                recipes.push_back(&root);
            else
                FindRecipes(root, recipes);
            for (const Node* recipe : recipes) {
                if (std::optional<std::string> key = Bake(*recipe))
                    keys.push_back(*key + ".bin");
            }
            if (file.native().ends_with(".mesh.yaml") && !keys.empty())
                LinkFile(*bytes, root, keys.front(), keys);
        } catch (const ContentError&) {
            // The content check reports it; the game makes what it can as it loads.
        }
    }

    /// Removes the baked meshes that no file asks for, and lists the rest.
    void Finish(const std::string& stamp) {
        std::set<std::string> wanted;
        for (const auto& [digest, keys] : m_After)
            wanted.insert(keys.begin(), keys.end());
        int removed = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_Folder)) {
            const fs::path& file = entry.path();
            if ((file.extension() == ".bin" || file.extension() == ".link") &&
                !wanted.contains(file.filename()))
                removed += fs::remove(file);
        }
        WriteManifest(m_Folder / "manifest.txt", stamp, m_After);
        if (m_Made > 0 || removed > 0)
            fmt::print("Baked meshes: {} made, {} removed, {} in all\n", m_Made, removed,
                       wanted.size());
    }

private:
    /// Whether a baked mesh ("KEY.bin") is current, or a link ("KEY.link") leads to one.
    bool IsCurrent(const std::string& name) const {
        const std::optional<std::string> bytes = Files::ReadAll(m_Folder / name);
        if (name.ends_with(".link"))
            return bytes && IsCurrent(*bytes + ".bin");
        return bytes && Recipe::Baked::IsCurrent(*bytes);
    }

    /// Lets the game find a mesh file's mesh by the file's bytes, where the mesh needs nothing
    /// of the parsed file.
    void LinkFile(const std::string& bytes, const Node& root, const std::string& baked,
                  std::vector<std::string>& names) {
        const std::optional<std::string> mesh = Files::ReadAll(m_Folder / baked);
        if (!mesh || !Recipe::Baked::StandsAlone(root, *mesh))
            return;
        const std::string key = baked.substr(0, baked.size() - std::string_view(".bin").size());
        const std::string link = Recipe::Baked::KeyOfFile(bytes) + ".link";
        if (Files::ReadAll(m_Folder / link) != key)
            Files::WriteAtomically(m_Folder / link, key);
        names.push_back(link);
    }

    /// The key of the recipe's mesh, made now unless it is current; none for one that fails.
    std::optional<std::string> Bake(const Node& recipe) {
        std::string key = Recipe::Baked::KeyOf(recipe);
        if (IsCurrent(key + ".bin"))
            return key;
        try {
            const std::string bytes = Recipe::Baked::Encode(recipe, Recipe::Build(recipe));
            Files::WriteAtomically(m_Folder / (key + ".bin"), bytes);
            ++m_Made;
            return key;
        } catch (const ContentError&) {
            return std::nullopt;
        }
    }

    fs::path m_Folder;
    Manifest m_Before;
    Manifest m_After;
    int m_Made = 0;
};

}

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: lumtree-bake MESH_FOLDER NODE_FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1], nodeFolder = argv[2];
    fs::create_directories(folder);
    fs::create_directories(nodeFolder);
    const std::string stamp = ProgramStamp();
    std::vector<fs::path> files;
    for (const fs::path& content : ContentFolder::All()) {
        std::vector<fs::path> inFolder;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content)) {
            if (entry.is_regular_file() && entry.path().extension() == ".yaml")
                inFolder.push_back(entry.path());
        }
        std::ranges::sort(inFolder);
        std::ranges::move(inFolder, std::back_inserter(files));
    }
    // First, so that the recipes below are read from the new pack.
    PackNodes(nodeFolder, files, stamp);

    std::optional<Manifest> manifest = ReadManifest(folder / "manifest.txt", stamp);
    if (!manifest) {
        // Meshes made by another build of the recipes may differ: all are made again.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            fs::remove(entry.path());
        manifest.emplace();
    }
    Baker baker(folder, std::move(*manifest));
    for (const fs::path& file : files)
        baker.BakeFile(file);
    baker.Finish(stamp);
}
