/*
 * Turns recipes into baked bytes and checks that what is read back equals what Recipe::Build makes
 * of the same YAML. Encode and Decode are paired directly, Find looks a recipe up by its key in a
 * folder, and FindForFile starts from a mesh file. Meshes are compared through Flatten, which
 * makes one string of each, so a single differing bit fails. The two tests on the title island
 * need it to have been baked beforehand.
 */
#include "engine/base/files.h"
#include "engine/content/content_folder.h"
#include "engine/content/yaml.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh/recipe/baked_recipes.h"
#include "engine/render/quality.h"
#include "support/engine_test.h"

namespace {

using BakedRecipes = EngineTest;

template <class T>
std::string BytesOf(const std::vector<T>& values) {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

/// Every channel of a mesh, to the bit.
std::string Flatten(const MeshData& mesh) {
    // The bar after each UV list and each list of indices marks where it ends: without it,
    // channels of {a, b} and {} would flatten to the same string as {a} and {b}.
    std::string bytes = BytesOf(mesh.positions) + BytesOf(mesh.normals) + BytesOf(mesh.colors) +
                        BytesOf(mesh.boneWeights) + BytesOf(mesh.bindPoses);
    for (const std::vector<Vector2>& uvs : mesh.uvs)
        bytes += BytesOf(uvs) + '|';
    for (const std::vector<uint32_t>& indices : mesh.subMeshes)
        bytes += BytesOf(indices) + '|';
    for (const MeshBone& bone : mesh.bones)
        bytes += fmt::format("{}<{}|", bone.name, bone.parent);
    for (const BlendShape& shape : mesh.blendShapes)
        bytes += shape.name + BytesOf(shape.offsets) + '|';
    return bytes;
}

// A list or map is told by its number of entries alone, so two materials with as many entries pass
// as equal here.
std::string TextOf(const Node& node) {
    return node.IsNull()     ? "~"
           : node.IsScalar() ? node.AsText()
                             : fmt::format("{} entries", node.size());
}

constexpr std::string_view Limb = R"(
bones: {Root: [0, 0, 0], Arm: {at: [0, 1, 0], parent: Root}}
shapes:
  - {box: [0.2, 1, 0.2], at: [0, 0.5, 0], bone: Arm, color: red, material: {_Emission: "#102030"}}
)";

constexpr std::string_view Puppet = R"(name: Puppet
morphs: [Smile]
bones: baked/limb
shapes:
  - {mesh: baked/limb, at: [1, 0, 0]}
  - {ball: 0.5, color: [sky, water], morph: {Smile: {move: [0, 0.1, 0]}}, texture: shapes/glow}
  - {box: 0.3, color: "#FF000080", material: unlit}
)";

}

TEST_F(BakedRecipes, GiveBackWhatTheRecipeMakesWithItsOwnSurfaceNodes) {
    AddContent("baked/limb.mesh.yaml", Limb);
    const Node recipe = Yaml::Parse(Puppet, "content/baked/puppet.mesh.yaml");
    const Recipe::BuiltMesh built = Recipe::Build(recipe);
    // The puppet names the limb twice, for its bones and as a shape, and it is listed once.
    ASSERT_EQ(built.includes, std::vector<std::string>{"baked/limb"});

    // Decode takes the recipe beside the bytes, as the surfaces it gives back must carry the
    // places of the recipe's own nodes.
    const std::optional<Recipe::BuiltMesh> baked =
        Recipe::Baked::Decode(Recipe::Baked::Encode(recipe, built), recipe);
    ASSERT_TRUE(baked);
    EXPECT_EQ(Flatten(baked->data), Flatten(built.data));
    ASSERT_EQ(baked->surfaces.size(), built.surfaces.size());
    for (size_t i = 0; i < built.surfaces.size(); ++i) {
        for (const auto field : {&Recipe::Surface::material, &Recipe::Surface::texture}) {
            const Node& original = built.surfaces[i].*field;
            const Node& again = baked->surfaces[i].*field;
            EXPECT_EQ(again.GetKind(), original.GetKind()) << i;
            EXPECT_EQ(TextOf(again), TextOf(original)) << i;
            if (!original.IsNull())
                EXPECT_EQ(again.Where(), original.Where()) << i;
        }
    }
}

// Two blank lines and another file name leave the key alone, while a changed value, a quoted
// scalar, a map in place of a list, another field name and an empty list each change it.
TEST_F(BakedRecipes, AreKeyedOnTheTextAndNotOnWhereItStands) {
    const std::string_view shape = "[{ball: 1, color: red}]";
    const std::string key = Recipe::Baked::KeyOf(Yaml::Parse(shape, "a.yaml"));
    EXPECT_EQ(Recipe::Baked::KeyOf(Yaml::Parse(fmt::format("\n\n{}", shape), "b.yaml")), key);
    for (const char* other : {"[{ball: 1, color: blue}]", "[{ball: 1, color: \"red\"}]",
                              "{ball: 1, color: red}", "[{ball: 1, colour: red}]", "[]"})
        EXPECT_NE(Recipe::Baked::KeyOf(Yaml::Parse(other, "a.yaml")), key) << other;
}

TEST_F(BakedRecipes, AreNotUsedOnceAnIncludedFileDiffersOrTheBytesAreDamaged) {
    AddContent("baked/limb.mesh.yaml", Limb);
    const Node recipe = Yaml::Parse(Puppet, "content/baked/puppet.mesh.yaml");
    const std::string bytes = Recipe::Baked::Encode(recipe, Recipe::Build(recipe));
    EXPECT_TRUE(Recipe::Baked::IsCurrent(bytes));

    std::string changed = bytes;
    // The digest of the included file stands in the baked bytes as it is, so it can be searched
    // for. Inverting its first byte has the same effect as an edited limb: the two digests no
    // longer match.
    const std::string digest = *Recipe::Baked::DigestOfIncluded("baked/limb");
    const size_t at = changed.find(digest);
    ASSERT_NE(at, std::string::npos);
    changed[at] = static_cast<char>(~changed[at]);
    EXPECT_FALSE(Recipe::Baked::IsCurrent(changed));
    EXPECT_FALSE(Recipe::Baked::Decode(changed, recipe));

    // Bytes cut off anywhere must be refused, from none at all to all but the last, and so must a
    // single byte too many.
    for (const size_t size : {size_t(0), size_t(5), size_t(40), bytes.size() / 2, bytes.size() - 1})
        EXPECT_FALSE(Recipe::Baked::Decode(bytes.substr(0, size), recipe)) << size;
    EXPECT_FALSE(Recipe::Baked::Decode(bytes + "x", recipe));
    // A surface's place that the recipe does not have.
    const Node shorter = Yaml::Parse("[{box: 1}]", "content/baked/puppet.mesh.yaml");
    EXPECT_FALSE(Recipe::Baked::Decode(bytes, shorter));
}

TEST_F(BakedRecipes, AreFoundInTheirFolderByKey) {
    const Node recipe = Yaml::Parse("{cone: [1, 2], color: gold}", "content/baked/cone.mesh.yaml");
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("baked-{}", getpid());
    EXPECT_FALSE(Recipe::Baked::Find(recipe, folder));
    const Recipe::BuiltMesh built = Recipe::Build(recipe);
    Files::WriteAtomically(folder / (Recipe::Baked::KeyOf(recipe) + ".bin"),
                           Recipe::Baked::Encode(recipe, built));
    const std::optional<Recipe::BuiltMesh> found = Recipe::Baked::Find(recipe, folder);
    ASSERT_TRUE(found);
    EXPECT_EQ(Flatten(found->data), Flatten(built.data));
    std::filesystem::remove_all(folder);
}

TEST_F(BakedRecipes, TheBuildBakesMeshFilesAndMeshesWrittenInTemplates) {
    // The title island, its neighbours (shapes in a template) and its clouds (one included mesh
    // placed several times).
    const Node island =
        Yaml::ParseFile(*ContentFolder::FindFile("hub/main_menu/title/island.mesh.yaml"));
    const Node scene =
        Yaml::ParseFile(*ContentFolder::FindFile("hub/main_menu/title/island.template.yaml"));
    // These point into the island and scene nodes, which must therefore outlive the loop below.
    std::vector<const Node*> recipes{&island};
    for (const Node& child : scene.Require("children")) {
        if (child.Require("name").AsText() == "Neighbours" ||
            child.Require("name").AsText() == "Clouds")
            recipes.push_back(&child.Require("components").Require("MeshRenderer").Require("mesh"));
    }
    ASSERT_EQ(recipes.size(), 3u);
    for (const Node* recipe : recipes) {
        const std::optional<Recipe::BuiltMesh> baked = Recipe::Baked::Find(*recipe);
        ASSERT_TRUE(baked) << recipe->Where();
        EXPECT_EQ(Flatten(baked->data), Flatten(Recipe::Build(*recipe).data)) << recipe->Where();
    }
}

TEST_F(BakedRecipes, AMeshFileIsReadAsBakedAndItsRecipeParsedOnlyForACoarserLevel) {
    const std::filesystem::path file =
        *ContentFolder::FindFile("hub/main_menu/title/island.mesh.yaml");
    ASSERT_TRUE(Recipe::Baked::FindForFile(file));
    const Ref<Mesh> island = Assets::Load<Mesh>("hub/main_menu/title/island");
    const Node source = Yaml::ParseFile(file);
    EXPECT_EQ(Flatten(island->GetData()), Flatten(Recipe::Build(source).data));
    EXPECT_EQ(island->GetName(), "island");

    const Ref<Mesh> read = Assets::ReadInPlace(Mesh::StaticType(), source).As<Mesh>();
    // Its pond's water comes from an included mesh file.
    ASSERT_EQ(island->GetSubMeshCount(), read->GetSubMeshCount());
    // Counted so that the comparison cannot pass merely because neither mesh has a material of its
    // own.
    int materials = 0;
    for (int i = 0; i < island->GetSubMeshCount(); ++i) {
        EXPECT_EQ(island->GetOwnMaterial(i), read->GetOwnMaterial(i)) << i;
        materials += island->GetOwnMaterial(i) != nullptr;
    }
    EXPECT_GT(materials, 0);

    Quality::SetLevel(0);
    const MeshData& coarse = island->GetDrawnData();
    EXPECT_LT(coarse.GetTriangleCount(), island->GetData().GetTriangleCount());
    EXPECT_EQ(Flatten(coarse), Flatten(read->GetDrawnData()));
}

TEST_F(BakedRecipes, AMeshFileWhoseBytesChangedHasNoneBaked) {
    // The added YAML comment changes the file's bytes but not what they parse to. FindForFile goes
    // by the bytes and finds nothing, and loading the mesh still works without a baked one.
    AddContent("baked/changed.mesh.yaml", std::string(*Files::ReadAll(*ContentFolder::FindFile(
                                              "hub/main_menu/title/island.mesh.yaml"))) +
                                              "\n# changed by hand\n");
    EXPECT_FALSE(Recipe::Baked::FindForFile(*ContentFolder::FindFile("baked/changed.mesh.yaml")));
    EXPECT_GT(Assets::Load<Mesh>("baked/changed")->GetVertexCount(), 0);
}
