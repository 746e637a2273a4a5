/*
 * Stores built meshes as bytes and finds them again, so that a mesh need not be built from its
 * recipe anew. A key made from the format, the palette and the recipe names the baked file, and
 * the digests inside it tell whether the included files are still the same. Materials and textures
 * are stored as paths to their nodes, which decoding follows again through the recipe or an
 * included file. A lookup that fails at a step it checks for gives no mesh rather than a partial
 * one.
 */
#include "engine/render/mesh/recipe/baked_recipes.h"

#include "engine/base/bytes.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/base/packed_bytes.h"
#include "engine/content/content_folder.h"
#include "engine/render/palette.h"

namespace Engine::Recipe::Baked {
namespace {

/// Changes whenever the layout of a baked file does.
constexpr std::string_view Magic = "LUMBAKE1";

/// A baked file that does not read as one was written.
using Damaged = PackedReader::Damaged;

// The size goes first so that neighbouring texts cannot run together: "ab" then "c" differs from
// "a" then "bc".
void WriteText(std::string_view text, std::string& out) {
    const uint32_t size = text.size();
    out.append(reinterpret_cast<const char*>(&size), sizeof size).append(text);
}

/// A recipe's text without its places: kinds, keys, quoting and scalars.
void WriteCanonical(const Node& node, std::string& out) {
    out.push_back(static_cast<char>('0' + static_cast<int>(node.GetKind())));
    WriteText(node.GetKey(), out);
    if (node.IsScalar()) {
        // Quoting is part of the key, so a quoted "1" and a plain 1 give different keys.
        out.push_back(node.IsQuoted() ? '"' : '=');
        WriteText(node.AsText(), out);
    } else if (!node.IsNull()) {
        // The count marks where a node's items end, so the same items nested differently do not
        // give the same text.
        const uint32_t count = node.size();
        out.append(reinterpret_cast<const char*>(&count), sizeof count);
        for (const Node& item : node)
            WriteCanonical(item, out);
    }
}

using Writer = PackedWriter;
using Reader = PackedReader;

/// Where a surface's node stands: in the recipe (an empty origin) or in an included file, by the
/// numbers of the items that lead to it.
struct Place {
    std::string origin;
    // Empty for the root itself; {2, 0} is the first item of the root's third item.
    std::vector<uint32_t> path;
};

// Searches depth first and compares addresses, not contents, so a copy of the target is not found.
// A failed search leaves `path` as it was, which lets `PlaceOf` go on to the next tree with the
// same list.
bool FindPath(const Node& node, const Node* target, std::vector<uint32_t>& path) {
    if (&node == target)
        return true;
    if (node.IsScalar())
        return false;
    for (uint32_t i = 0; i < node.size(); ++i) {
        path.push_back(i);
        if (FindPath(node[i], target, path))
            return true;
        path.pop_back();
    }
    return false;
}

// Looks in the recipe first, then in each included file. `target` must point into `recipe` itself
// or into the nodes that `ReadIncluded` hands out, as an equal node elsewhere has no place here.
Place PlaceOf(const Node& recipe, const BuiltMesh& built, const Node* target) {
    Place place;
    if (FindPath(recipe, target, place.path))
        return place;
    for (const std::string& address : built.includes) {
        if (FindPath(ReadIncluded(address), target, place.path))
            return {address, std::move(place.path)};
    }
    throw ContentError("a mesh's material or texture stands outside its recipe");
}

void PutSurfaceNode(Writer& out, const Node& recipe, const BuiltMesh& built, const Node* source) {
    // One byte says whether a place follows, so a surface without a source takes no more than
    // this.
    out.Put<uint8_t>(source != nullptr);
    if (!source)
        return;
    const Place place = PlaceOf(recipe, built, source);
    out.PutText(place.origin);
    out.PutList(place.path);
}

// Reads what `PutSurfaceNode` wrote and walks down from the root that the origin names. The recipe
// must have its items in the same order as when the mesh was encoded.
Node GetSurfaceNode(Reader& in, const Node& recipe) {
    if (!in.Get<uint8_t>())
        return {};
    const std::string origin = in.GetText();
    const Node* node = origin.empty() ? &recipe : &ReadIncluded(origin);
    for (const uint32_t index : in.GetList<uint32_t>()) {
        // Checked at every step, since a path such as {2, 0} may meet a node with fewer than three
        // items or a scalar.
        if (node->IsScalar() || index >= node->size())
            throw Damaged();
        node = &(*node)[index];
    }
    return *node;
}

// `GetData` must read the same fields in the same order and with the same types. A change to
// either side, or to a stored struct, changes the layout and so needs a new `Magic`.
void PutData(Writer& out, const MeshData& data) {
    out.PutList(data.positions);
    out.PutList(data.normals);
    out.PutList(data.colors);
    // No count is written for the sets, as their number is fixed by the array's type.
    for (const std::vector<Vector2>& uvs : data.uvs)
        out.PutList(uvs);
    out.PutList(data.boneWeights);
    out.Put(static_cast<uint32_t>(data.subMeshes.size()));
    for (const std::vector<uint32_t>& indices : data.subMeshes)
        out.PutList(indices);
    out.PutList(data.bindPoses);
    out.Put(static_cast<uint32_t>(data.bones.size()));
    for (const MeshBone& bone : data.bones) {
        out.PutText(bone.name);
        out.Put(bone.parent);
    }
    out.Put(static_cast<uint32_t>(data.blendShapes.size()));
    for (const BlendShape& shape : data.blendShapes) {
        out.PutText(shape.name);
        out.PutList(shape.offsets);
    }
}

MeshData GetData(Reader& in) {
    MeshData data;
    data.positions = in.GetList<Vector3>();
    data.normals = in.GetList<Vector3>();
    data.colors = in.GetList<Color>();
    for (std::vector<Vector2>& uvs : data.uvs)
        uvs = in.GetList<Vector2>();
    data.boneWeights = in.GetList<BoneWeight>();
    data.subMeshes.resize(in.Get<uint32_t>());
    for (std::vector<uint32_t>& indices : data.subMeshes)
        indices = in.GetList<uint32_t>();
    data.bindPoses = in.GetList<Matrix4>();
    data.bones.resize(in.Get<uint32_t>());
    for (MeshBone& bone : data.bones) {
        bone.name = in.GetText();
        // `PutData` takes the stored type from the field, so this must name the type of
        // `MeshBone::parent`.
        bone.parent = in.Get<int>();
    }
    data.blendShapes.resize(in.Get<uint32_t>());
    for (BlendShape& shape : data.blendShapes) {
        shape.name = in.GetText();
        shape.offsets = in.GetList<Vector3>();
    }
    return data;
}

/// What every key starts from: the format and the palette.
const std::string& KeyPrefix() {
    // Made once per run. As the palette is part of it, another palette leads to other keys and the
    // files baked with the old one are no longer found.
    static const std::string prefix = std::string(Magic) + Palette::Describe();
    return prefix;
}

/// Reads the magic and the included files' digests; whether they are current.
bool ReadIncludes(Reader& in) {
    std::string magic(Magic.size(), '\0');
    for (char& letter : magic)
        letter = in.Get<char>();
    if (magic != Magic)
        throw Damaged();
    bool isCurrent = true;
    for (uint32_t count = in.Get<uint32_t>(); count > 0; --count) {
        const std::string address = in.GetText();
        const std::string digest = in.GetText();
        // Both texts are read before this test, so the reader stays in step after a mismatch. An
        // included file that cannot be found has no digest, which equals no text, so the bake
        // counts as out of date.
        isCurrent = isCurrent && DigestOfIncluded(address) == digest;
    }
    return isCurrent;
}

}

// Covers the recipe's own nodes but not the contents of included files. When one of those changes
// the key stays the same, and `ReadIncludes` turns the old file away.
std::string KeyOf(const Node& recipe) {
    std::string text = KeyPrefix();
    WriteCanonical(recipe, text);
    return Hex::Encode(ViewAsBytes(QuickDigest(text)));
}

// Taken from the raw bytes, so a file can be looked up without parsing it. Unlike in `KeyOf`, a
// changed space or comment gives another key.
std::string KeyOfFile(std::string_view bytes) {
    return "file-" +
           Hex::Encode(ViewAsBytes(QuickDigest(KeyPrefix() + "file\n" + std::string(bytes))));
}

// Finds out by decoding against an empty node, so it is also false for bytes that are damaged or
// out of date.
bool StandsAlone(const Node& recipe, std::string_view bytes) {
    // Without the file's own nodes to look in, only a mesh whose surfaces stand elsewhere decodes.
    return !(recipe.IsMap() && recipe.Find("name")) && Decode(bytes, Node()).has_value();
}

std::string DigestOf(std::string_view bytes) {
    return QuickDigest(bytes);
}

std::optional<std::string> DigestOfIncluded(const std::string& address) {
    // Recipes read an included file once, so its digest is taken once too.
    static std::map<std::filesystem::path, std::optional<std::string>> digests;
    const std::optional<std::filesystem::path> file =
        ContentFolder::FindFile(address + ".mesh.yaml");
    if (!file)
        return std::nullopt;
    // Keyed by the file found, and a failed read is remembered too. A file that changes during the
    // run keeps its first digest.
    auto [entry, isNew] = digests.try_emplace(*file);
    if (isNew) {
        if (const std::optional<std::string> bytes = Files::ReadAll(*file))
            entry->second = DigestOf(*bytes);
    }
    return entry->second;
}

// `built` must come from this very `recipe` object, because its sources are pointers into it.
// Throws `ContentError` when an included file cannot be read or a source has no place.
std::string Encode(const Node& recipe, const BuiltMesh& built) {
    Writer out;
    for (const char letter : Magic)
        out.Put(letter);
    out.Put(static_cast<uint32_t>(built.includes.size()));
    for (const std::string& address : built.includes) {
        const std::optional<std::string> digest = DigestOfIncluded(address);
        if (!digest)
            throw ContentError(fmt::format("the included mesh '{}' cannot be read", address));
        out.PutText(address);
        out.PutText(*digest);
    }
    PutData(out, built.data);
    out.Put(static_cast<uint32_t>(built.surfaces.size()));
    for (const Surface& surface : built.surfaces) {
        PutSurfaceNode(out, recipe, built, surface.materialSource);
        PutSurfaceNode(out, recipe, built, surface.textureSource);
    }
    return out.Take();
}

// Takes the parts in the order of `Encode`: magic and digests, mesh data, then a material and a
// texture for each surface. The result's `includes` and source pointers are not filled in.
std::optional<BuiltMesh> Decode(std::string_view bytes, const Node& recipe) {
    try {
        Reader in(bytes);
        if (!ReadIncludes(in))
            return std::nullopt;
        BuiltMesh built;
        built.data = GetData(in);
        built.surfaces.resize(in.Get<uint32_t>());
        for (Surface& surface : built.surfaces) {
            surface.material = GetSurfaceNode(in, recipe);
            surface.texture = GetSurfaceNode(in, recipe);
        }
        // Bytes left over, or two surfaces for three sub-meshes, mean that the file does not match
        // what is read here, and all of it is refused.
        if (!in.IsAtEnd() || built.surfaces.size() != built.data.subMeshes.size())
            return std::nullopt;
        return built;
    } catch (const Damaged&) {
        return std::nullopt;
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

// Reads only the head, so damage further on goes unnoticed. The recipe and palette are not
// compared either, as the key in the file's name stands for them.
bool IsCurrent(std::string_view bytes) {
    try {
        Reader in(bytes);
        return ReadIncludes(in);
    } catch (const Damaged&) {
        return false;
    }
}

std::optional<BuiltMesh> Find(const Node& recipe, const std::filesystem::path& folder) {
    const std::optional<std::string> bytes = Files::ReadAll(folder / (KeyOf(recipe) + ".bin"));
    return bytes ? Decode(*bytes, recipe) : std::nullopt;
}

// Looked up once per run; if there was no folder then, later calls find none either.
const std::optional<std::filesystem::path>& BuildFolder() {
    static const std::optional<std::filesystem::path> folder =
        ContentFolder::FindBuildFolder("meshes");
    return folder;
}

std::optional<BuiltMesh> Find(const Node& recipe) {
    return BuildFolder() ? Find(recipe, *BuildFolder()) : std::nullopt;
}

// Goes from the file's bytes to a link, from the link to a recipe's key, and from that to the
// baked mesh, without parsing the file. A missing step ends the search with nothing.
std::optional<BuiltMesh> FindForFile(const std::filesystem::path& path) {
    if (!BuildFolder())
        return std::nullopt;
    const std::optional<std::string> bytes = Files::ReadAll(path);
    const std::optional<std::string> key =
        bytes ? Files::ReadAll(*BuildFolder() / (KeyOfFile(*bytes) + ".link")) : std::nullopt;
    // The link must hold the 32 letters of the key and nothing else; a line break at its end would
    // make 33 and be refused.
    const std::optional<std::string> baked =
        key && key->size() == 32 ? Files::ReadAll(*BuildFolder() / (*key + ".bin")) : std::nullopt;
    // No surface of such a mesh stands in the file itself.
    return baked ? Decode(*baked, Node()) : std::nullopt;
}

}
