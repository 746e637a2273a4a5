/*
 * Merges several skinned characters into one renderer and checks, by baking the result, that its
 * vertices still follow the right bones. Two ways are covered: parts bound to the bones of one
 * main character, and a crowd in which each character keeps its own bones and may wear further
 * parts. The combiner returns the first vertices of what it merged, which locate a character's
 * vertices in the output.
 */
#include "core/mesh/skinned_mesh_combiner.h"

#include "support/engine_test.h"

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::SizeIs;

namespace {

class SkinnedMeshCombinerTest : public EngineTest {
protected:
    /// A box on the second of two bones.
    static Ref<SkinnedMeshRenderer> MakeCharacter(float x = 0) {
        // The box sits on the bone Arm, index 1, with its centre at (1, 1, 0); x moves the entire
        // character.
        const Ref<SceneObject> object = Spawn(R"(components: {SkinnedMeshRenderer: {mesh: {
            bones: {Hips: [0, 1, 0], Arm: {parent: Hips, at: [1, 1, 0]}},
            shapes: [{box: 1, at: [1, 1, 0], bone: Arm}]}}})");
        object->SetPosition({x, 0, 0});
        return object->GetComponent<SkinnedMeshRenderer>();
    }

    Ref<SkinnedMeshCombiner> m_Combiner = Spawn<SkinnedMeshCombiner>();
    Ref<SkinnedMeshRenderer> m_Output = Spawn<SkinnedMeshRenderer>();
};

TEST_F(SkinnedMeshCombinerTest, PartsFollowTheMainPartsBones) {
    const auto main = MakeCharacter();
    const int count = main->GetMesh()->GetVertexCount();
    const std::vector parts{MakeCharacter(5), MakeCharacter(9)};

    EXPECT_THAT(m_Combiner->CombineMeshes(m_Output, main, parts), ElementsAre(0, count, 2 * count));

    main->GetBones()[1]->MoveBy({0, 3, 0});
    EXPECT_EQ(m_Output->GetMesh()->GetSubMeshCount(), 1);
    // Raising the arm by 3 takes the centre from (1, 1, 0) to (1, 4, 0). The parts were made at x
    // 5 and 9, so the centre would lie elsewhere had they kept their places.
    EXPECT_LT(Vector3::Distance(m_Output->Bake().ComputeBounds().center, {1, 4, 0}), 1e-4f);
}

TEST_F(SkinnedMeshCombinerTest, FaultyWeightsAreReported) {
    const std::vector parts{MakeCharacter()};
    parts[0]->GetMesh()->Edit().boneWeights[0].indices[2] = 70;
    // An index of 70 on a mesh with two bones is reported, but both meshes are still merged.
    EXPECT_THAT(m_Combiner->CombineMeshes(m_Output, MakeCharacter(), parts), SizeIs(2));
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("value of 70")));

    // Without one weight per vertex nothing is merged at all, so no starts come back.
    parts[0]->GetMesh()->Edit().boneWeights.clear();
    EXPECT_THAT(m_Combiner->CombineMeshes(m_Output, MakeCharacter(), parts), IsEmpty());
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("different length")));
}

TEST_F(SkinnedMeshCombinerTest, EachCharacterOfACrowdKeepsMovingByItself) {
    const std::vector crowd{MakeCharacter(0), MakeCharacter(5), MakeCharacter(-7)};
    const std::vector<int> first =
        m_Combiner->CombineMultipleCharacterMeshes(m_Output, crowd, Material::Toon());
    crowd[1]->GetObject()->SetPose({2, 0, 8}, Quaternion::Euler(0, 90, 0));
    crowd[2]->GetBones()[1]->Rotate({30, 0, 0});

    const MeshData merged = m_Output->Bake();
    for (size_t i = 0; i < crowd.size(); ++i)
        EXPECT_LT(Vector3::Distance(merged.positions[first[i] + 3], crowd[i]->Bake().positions[3]),
                  1e-4f);
}

TEST_F(SkinnedMeshCombinerTest, WhatACharacterWearsFollowsItsOwnVerticesAndMovesWithItsBones) {
    const std::vector crowd{MakeCharacter(0), MakeCharacter(5)};
    for (const auto& character : crowd)
        character->GetMesh()->Edit().colors.assign(character->GetMesh()->GetVertexCount(),
                                                   Color::Red);
    // A hat on the second character's arm, made apart from it, without colours.
    const auto hat = MakeCharacter(40);
    hat->GetMesh()->Edit().colors.clear();
    const int count = crowd[0]->GetMesh()->GetVertexCount();
    const std::vector<SkinnedMeshCombiner::Character> characters{{crowd[0], {}}, {crowd[1], {hat}}};
    // Only characters get a start. The hat's vertices come right after its wearer's, from 2 *
    // count on.
    EXPECT_THAT(m_Combiner->CombineMultipleCharacterMeshes(m_Output, characters, Material::Toon()),
                ElementsAre(0, count));

    crowd[1]->GetBones()[1]->Rotate({30, 0, 0});
    const MeshData merged = m_Output->Bake();
    ASSERT_EQ(merged.positions.size(), size_t(3 * count));
    for (int vertex = 0; vertex < count; ++vertex) {
        // It is worn where the character is, on the character's bones.
        EXPECT_LT(Vector3::Distance(merged.positions[2 * count + vertex],
                                    crowd[1]->Bake().positions[vertex]),
                  1e-4f)
            << vertex;
        // The hat has no colours, so white fills its place beside the red ones.
        EXPECT_EQ(m_Output->GetMesh()->GetData().colors[2 * count + vertex], Color::White);
        EXPECT_EQ(m_Output->GetMesh()->GetData().colors[count + vertex], Color::Red);
    }
    EXPECT_THAT(m_Log.TakeErrors(), IsEmpty());
}

TEST_F(SkinnedMeshCombinerTest, AWornWeightBeyondTheCharactersBonesPullsTowardNoOtherCharacter) {
    const std::vector crowd{MakeCharacter(0), MakeCharacter(5), MakeCharacter(10)};
    // Worn on the middle one, with half of two vertices on bones that it does not have, which its
    // own renderer leaves out.
    const auto hat = MakeCharacter(40);
    // Sharing the wearer's bones makes the hat's own bake the pose to compare with.
    hat->SetBones(crowd[1]->GetBones());
    std::vector<BoneWeight>& weights = hat->GetMesh()->Edit().boneWeights;
    // With two bones per character in one joined list, the middle one's start at 2. Added to that,
    // index 2 would reach 4, a bone of the third character, and -1 would reach 1, a bone of the
    // first.
    weights[0] = {.indices = {1, 2, 0, 0}, .weights = {0.5f, 0.5f, 0, 0}};
    weights[1] = {.indices = {1, -1, 0, 0}, .weights = {0.5f, 0.5f, 0, 0}};
    const std::vector<SkinnedMeshCombiner::Character> characters{
        {crowd[0], {}}, {crowd[1], {hat}}, {crowd[2], {}}};
    const int count = crowd[0]->GetMesh()->GetVertexCount();
    m_Combiner->CombineMultipleCharacterMeshes(m_Output, characters, Material::Toon());
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("value of 2"), HasSubstr("value of -1")));

    // Moved far off, the others would drag these two vertices along if a weight had reached their
    // bones.
    for (const int other : {0, 2})
        crowd[other]->GetObject()->MoveBy({0, 0, 30});
    const MeshData merged = m_Output->Bake();
    const MeshData own = hat->Bake();
    for (int vertex : {0, 1})
        EXPECT_LT(Vector3::Distance(merged.positions[2 * count + vertex], own.positions[vertex]),
                  1e-4f)
            << vertex;
}

}
