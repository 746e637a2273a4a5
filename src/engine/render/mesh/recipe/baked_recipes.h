#pragma once

#include "engine/render/mesh/recipe/mesh_recipe.h"

#include <filesystem>
#include <optional>

/// Meshes that the build made from their recipes ahead of time (`lumtree-bake`), so that a start
/// reads them in place of making them. Each lies in `build/generated/meshes/` in a file named by
/// its key, with the digests of the mesh files that its recipe includes.
namespace Engine::Recipe::Baked {

/// What names a recipe's mesh: its text (not where it stands), the palette and the file format.
std::string KeyOf(const Node& recipe);

/// The digest of a file's bytes, as a baked mesh holds those of the files it includes.
std::string DigestOf(std::string_view bytes);
/// The digest of the mesh file that recipes include at `address`; none when there is none.
std::optional<std::string> DigestOfIncluded(const std::string& address);

/// The bytes of a baked mesh made from `recipe`. Throws `ContentError` when a surface of it stands
/// nowhere in the recipe or its included files.
std::string Encode(const Node& recipe, const BuiltMesh& built);
/// The mesh in `bytes` for `recipe`, whose surfaces are its own nodes again; none when the bytes
/// are damaged or a file that it includes has changed since.
std::optional<BuiltMesh> Decode(std::string_view bytes, const Node& recipe);
/// Whether the files that the baked mesh in `bytes` includes are as they were when it was made.
bool IsCurrent(std::string_view bytes);

/// What names the baked mesh of a mesh file by the file's bytes, so that it is found without
/// parsing them: a small file of that name holds the recipe's key.
std::string KeyOfFile(std::string_view bytes);
/// Whether the baked mesh in `bytes` of the mesh file `recipe` needs nothing of the parsed file:
/// no material or texture of it stands in the file itself (those of included files may), and the
/// file gives no name.
bool StandsAlone(const Node& recipe, std::string_view bytes);
/// The mesh baked for the mesh file at `path` by its bytes; none when there is no current one.
std::optional<BuiltMesh> FindForFile(const std::filesystem::path& path);

/// The mesh baked for `recipe` in `folder`, or by default where the build puts them; none when
/// there is no current one.
std::optional<BuiltMesh> Find(const Node& recipe);
std::optional<BuiltMesh> Find(const Node& recipe, const std::filesystem::path& folder);

}
