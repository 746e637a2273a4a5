/*
 * Builds meshes from short YAML recipes and checks their volumes, normals, colours, bone weights
 * and fault messages against values worked out by hand. The recipes are parsed under one file
 * name, which the fault messages then quote. Colours and weights are looked up at the vertex
 * nearest a point, so those checks need not know the vertex order. Meshes that a recipe includes
 * by name are added as content first.
 */
#include "engine/content/yaml.h"
#include "engine/render/mesh/recipe/mesh_recipe.h"
#include "engine/render/palette.h"
#include "support/engine_test.h"
#include "support/mesh_checks.h"

namespace {

using Testing::VolumeOf;

using MeshRecipe = EngineTest;

MeshData Build(std::string_view yaml) {
    return Recipe::Build(Yaml::Parse(yaml, "test.mesh.yaml")).data;
}

// The set drops repeats and sorts, so expectations list hex strings alphabetically, not in the
// order of shapes or copies.
std::set<std::string> ColorsOf(const MeshData& mesh) {
    std::set<std::string> colors;
    for (const Color& color : mesh.colors)
        colors.insert(color.ToHex());
    return colors;
}

// Callers use the resulting index in colors and boneWeights too. The first of equally near
// vertices wins, and the mesh needs at least one vertex.
size_t NearestVertex(const MeshData& mesh, Vector3 point) {
    const auto distance = [&](Vector3 position) { return Vector3::Distance(position, point); };
    return std::ranges::min_element(mesh.positions, {}, distance) - mesh.positions.begin();
}

}

// A ball's numbers are radii, 4/3 π × 1 × 2 × 1 = 8.38, while a capsule's height includes its
// caps, 2π + 4/3 π = 10.47. Copies add up: a unit box mirrored over x and z gives 4, a ring of 5
// repeated twice gives 10.
TEST_F(MeshRecipe, SolidsAreClosedFaceOutwardAndHaveTheirSize) {
    const std::pair<const char*, float> volumes[] = {
        {"{box: [1, 2, 3]}", 6},
        {"{box: 2, round: 0.3}", 7.55f},
        {"{box: 1, rows: 3, scale: [-1, 1, 1]}", 1},
        {"{ball: [1, 2, 1], sides: 48}", 8.38f},
        {"{dome: 1, sides: 48}", 2.09f},
        {"{cylinder: [1, 2], sides: 48}", 6.28f},
        {"{cone: [1, 3], sides: 48}", 3.14f},
        {"{capsule: [1, 4], sides: 48}", 10.47f},
        {"{torus: [3, 1], sides: 48}", 56.5f},
        {"{lathe: [[1, 2], [1, 0]], sides: 48}", 6.28f},
        {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2}", 6},
        {"{slab: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], height: 1, round: 0.05}", 3},
        {"{roof: [2, 1, 3]}", 3},
        {"{arch: [2, 2, 1], sides: 48}", 3.57f},
        {"{star: [2, 1, 4], depth: 1}", 5.66f},
        {"{tube: [[0, 0, 0], [0, 5, 0], [0, 10, 1]], radius: 0.5, sides: 32}", 8.4f},
        {"{box: 1, at: [2, 0, 2], mirror: xz}", 4},
        {"{box: 1, ring: [5, 4], repeat: [2, [0, 3, 0]]}", 10},
    };
    // Flat sides cut inside the true curve, so the tolerance is a share of the volume; a 48-sided
    // cylinder holds about 99.7% of the round one.
    for (const auto& [recipe, volume] : volumes)
        EXPECT_NEAR(VolumeOf(Build(recipe)), volume, volume * 0.03f) << recipe;
}

TEST_F(MeshRecipe, SheetsFaceTheWayTheyAreSeen) {
    for (const char* recipe : {"{plane: 2}", "{disc: [2, 1]}", "{path: [[0, 0], [3, 1], [4, 5]]}",
                               "{terrain: 4, rows: 2}", "{lathe: [[2, 0], [0, 0]], open: true}"})
        EXPECT_THAT(Build(recipe).normals, testing::Each(Vector3::Up)) << recipe;
    EXPECT_THAT(Build("{quad: 1}").normals, testing::Each(Vector3::Back));
}

TEST_F(MeshRecipe, LessDetailCutsCurvesIntoFewerPiecesOnlyWhereTheRecipeLeftThemAlone) {
    const auto triangles = [](std::string_view recipe, float detail) {
        return Recipe::Build(Yaml::Parse(recipe, "test.mesh.yaml"), detail).data.GetTriangleCount();
    };
    const char* path = "{path: [[0, 0], [3, 1], [4, 5], [8, 5]]}";
    for (const char* recipe :
         {path, "{path: [[0, 0], [3, 1], [4, 5]], smooth: true}",
          "{tube: [[0, 0, 0], [0, 5, 0], [0, 10, 1]], radius: 0.5, sides: 6}",
          "{lathe: [[1, 0], [1, 1]], open: true, outline: [[1, 0], [0, 1], [-1, 0], [0, -1]]}"})
        EXPECT_LT(triangles(recipe, 0.7f), triangles(recipe, 1)) << recipe;

    // With smooth written out, lower detail must leave the triangle count alone; the same tube
    // without it is in the list above.
    const char* chosen =
        "{tube: [[0, 0, 0], [0, 5, 0], [0, 10, 1]], radius: 0.5, sides: 6, smooth: 3}";
    EXPECT_EQ(triangles(chosen, 0.7f), triangles(chosen, 1));
    EXPECT_EQ(triangles("{path: [[0, 0], [3, 1], [4, 5], [8, 5]], detail: 0.5}", 1),
              triangles(path, 1))
        << "a recipe's own detail is for the sides of round shapes";
}

TEST_F(MeshRecipe, ShapesStandOnTheirBaseAndDropOntoTheGround) {
    // The quarter turn about x swaps height 4 with depth 2, so a base at y = 1 puts the centre at
    // 1 + 2 / 2 = 2.
    EXPECT_EQ(Build("{box: [1, 4, 2], turn: [90, 0, 0], base: [5, 1, 0]}").ComputeBounds(),
              Bounds::FromSize({5, 2, 0}, {1, 2, 4}));

    // The platform's top is at y = 3, so the unit box dropped at x = 1 reaches 4. The copy at x =
    // 9 is past the platform's edge at 2; if kept, it would push the largest x to 9.5.
    const Bounds bounds = Build(R"(
        - {box: [4, 3, 4], base: [0, 0, 0]}
        - {box: 1, base: [[1, 0, 1], [9, 0, 0]], drop: true})")
                              .ComputeBounds();
    EXPECT_EQ(bounds.Max(), Vector3(2, 4, 2)) << "a copy without ground under it is left out";
}

TEST_F(MeshRecipe, AnIncludedMeshTakesTheColoursOfEachCopy) {
    AddContent("flag.mesh.yaml",
               R"({colors: {cloth: "#FF0000"}, shapes: [{quad: 1, color: cloth}, {box: 1}]})");
    EXPECT_THAT(ColorsOf(Build("{mesh: flag}")), testing::ElementsAre("FF0000", "FFFFFF"));
    // Three copies share the two cloth colours, while the recipe's own color goes to the box,
    // which names none.
    EXPECT_THAT(ColorsOf(Build(R"({mesh: flag, repeat: [3, [2, 0, 0]], color: "#111111",
                                   colors: {cloth: {each: ["#00FF00", "#0000FF"]}}})")),
                testing::ElementsAre("0000FF", "00FF00", "111111"));

    // The colours run upward through the box as it stands after the half turn, so black is at the
    // bottom. Finding white at y = 0 needs vertices at half height.
    const MeshData post = Build("{box: 1, turn: [180, 0, 0], color: [black, white, grass-20]}");
    EXPECT_EQ(post.colors[NearestVertex(post, {1, -1, 1})], Color::Black);
    EXPECT_EQ(post.colors[NearestVertex(post, {1, 0, 1})], Color::White);
    EXPECT_EQ(post.colors[NearestVertex(post, {1, 1, 1})], Palette::Parse("grass-20"));
}

TEST_F(MeshRecipe, AScatterDependsOnlyOnItsSeed) {
    const MeshData first = Build("{box: 1, scatter: {count: 9, radius: 9, seed: 4}}");
    // Reseeding the shared generator between the builds would move the copies if a scatter drew
    // from it.
    Random::Seed(99);
    EXPECT_EQ(Build("{box: 1, scatter: {count: 9, radius: 9, seed: 4}}").positions,
              first.positions);
    EXPECT_NE(Build("{box: 1, scatter: {count: 9, radius: 9, seed: 5}}").positions,
              first.positions);
}

TEST_F(MeshRecipe, LimbsBlendAtTheirJointsAndMirrorOntoTheOtherSide) {
    const MeshData arms = Build(R"(
        bones: {Hips: [0, 0, 0], LeftArm: [-1, 0, 0], LeftHand: [-2, 0, 0], RightArm: [1, 0, 0], RightHand: [2, 0, 0]}
        shapes: {tube: [[-1, 0, 0], [-2, 0, 0], [-3, 0, 0]], bone: [LeftArm, LeftHand], mirror: x})");
    const auto weightAt = [&](float x) { return arms.boneWeights[NearestVertex(arms, {x, 0, 0})]; };
    // Bones are numbered as listed, from Hips at 0. The recipe names left bones only, so 3 and 4
    // on the other side show that mirroring swaps them for the right ones.
    EXPECT_EQ(weightAt(-1), (BoneWeight{{1, 2, 1, 1}, {1, 0}}));
    // LeftHand begins at x = -2, so vertices there belong half to each bone.
    EXPECT_NEAR(weightAt(-2).weights[1], 0.5f, 0.01f);
    EXPECT_EQ(weightAt(3), (BoneWeight{{3, 4, 3, 3}, {0, 1}}));
}

TEST_F(MeshRecipe, FaultsNameTheirFileAndLine) {
    AddContent("loop.mesh.yaml", "{mesh: loop}");
    const std::pair<const char*, const char*> faults[] = {
        {"- {ball: 1}\n- {ball: 1, colour: red}",
         "test.mesh.yaml:2: a shape has no option 'colour'"},
        {"{ball: 1, color: blurple}", "unknown colour 'blurple'"},
        {"{ball: 1, color: red+}", "should go on like"},
        {"{ball: 1, box: 1}", "only one kind"},
        {"{at: [0, 0, 0]}", "does not say what it is"},
        {"{cylinder: 1}", "expected 2 to 3 numbers"},
        {"{cone: [-1, 1]}", "cannot be negative"},
        {"{ball: 1, bone: Tail}", "unknown bone 'Tail'"},
        {"{mesh: nowhere}", "no mesh or part 'nowhere'"},
        {"{mesh: loop}", "includes itself"},
        {"{box: 1, ring: 100, repeat: 100}", "more than 2000 copies"},
    };
    // The matcher calls the lambda itself and wants a ContentError whose text contains the
    // message.
    for (const auto& [recipe, message] : faults)
        EXPECT_THAT([&] { Build(recipe); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
}
