/*
 * Runs the whole check of a finished character on a small scene and looks at both of its outputs:
 * the results written to the session, and the parts themselves, which are moved, reordered and
 * stripped of their borders. Results and parts are matched by index, in the order the children
 * stand in the scene, because two parts share the id "hat". Reordering the scene's children
 * therefore changes what each index in the test means.
 */
#include "engine/render/sorting.h"
#include "minigames/vornash/character_builder/part_check.h"
#include "minigames/vornash/character_builder/parts.h"
#include "support/engine_test.h"

namespace Vornash::How2Make {
namespace {

/// A character with two outlines; on it a hat placed nearly right, a tail a little turned, and a
/// decoy of another character that is also called "hat".
constexpr char Scene[] = R"(
name: Character
children:
  - name: Outlines
    children:
      - {name: Hat Outline, position: [0, 2, 0], rotation: [0, 0, 10], components: {SpriteRenderer: {sortingLayer: Default, sortingOrder: 4}, Vornash.How2Make.TargetPart: {id: hat}}}
      - {name: Tail Outline, position: [1, -1, 0], components: {SpriteRenderer: {sortingLayer: Default, sortingOrder: 2}, Vornash.How2Make.TargetPart: {id: tail}}}
  - name: Hat
    position: [0.1, 2.1, 0]
    rotation: [0, 0, 12]
    components: {SortingGroup: {}, Vornash.How2Make.Part: {characterType: LIL_NUBBIN, id: hat, borderObject: ./Border}}
    children: [{name: Border}]
  - name: Decoy
    position: [0, 2, 0]
    rotation: [0, 0, 10]
    components: {SortingGroup: {}, Vornash.How2Make.Part: {characterType: VORNASH, id: hat}}
  - name: Tail
    position: [1.2, -1, 0]
    rotation: [0, 0, -12]
    components: {SortingGroup: {}, Vornash.How2Make.Part: {characterType: LIL_NUBBIN, id: tail}}
)";

class PartCheckTest : public EngineTest {};

// Indices follow the scene: 0 is the hat, 1 the decoy, 2 the tail. The hat is about 0.14 off its
// outline and turned 12 - 10 = 2 degrees, near enough to snap. The tail is 0.2 off and 12 degrees
// out, which is good but stays put.
TEST_F(PartCheckTest, EachResultBelongsToItsOwnPartAndTheNearOnesSnap) {
    const Ref<SceneObject> character = Spawn(Scene);
    const std::vector<Ref<Part>> parts = character->GetComponentsInChildren<Part>();
    const std::vector<Ref<TargetPart>> targets = character->GetComponentsInChildren<TargetPart>();
    ASSERT_EQ(parts.size(), 3u);
    // Fetched before the judging, so that the Ref can tell afterwards whether the border object
    // still exists.
    const Ref<SceneObject> border = parts[0]->borderObject;
    How2MakeSessionData session;
    How2MakePartCheck::JudgeParts(parts, targets, How2MakeCharacterType::LIL_NUBBIN,
                                  {{90, 3}, {60, 2}, {30, 1}}, session);

    ASSERT_EQ(session.partResults.size(), 3u);
    using S = How2MakePartStatusType;
    EXPECT_EQ(session.partResults[0].statusType, S::PERFECT);
    EXPECT_EQ(session.partResults[1].id, "hat");
    EXPECT_EQ(session.partResults[1].statusType, S::BAD)
        << "the decoy on the very outline of the hat is still another character's";
    EXPECT_EQ(session.partResults[2].statusType, S::GOOD);
    // The tail is turned by -12, yet the result holds the size of the error without its sign.
    EXPECT_NEAR(session.partResults[2].angle, 12, 1e-3);
    EXPECT_NEAR(session.score, (100 + 0 + session.partResults[2].score) / 3, 0.01);

    EXPECT_NEAR(Vector3::Distance(parts[0]->WorldPosition(), {0, 2, 0}), 0, 1e-4) << "snapped";
    EXPECT_NEAR(parts[0]->GetObject()->GetEulerAngles().z, 10, 1e-3);
    EXPECT_NEAR(parts[2]->WorldPosition().x, 1.2f, 1e-4) << "turned too far to snap";
    EXPECT_FALSE(border) << "borders come off";

    // The hat and the tail take over the sorting orders of their outlines, 4 and 2. The decoy has
    // no outline to take one from.
    EXPECT_EQ(parts[0]->sortingGroup->GetSortingOrder(), 4) << "drawn where its outline is";
    EXPECT_EQ(parts[2]->sortingGroup->GetSortingOrder(), 2);
    EXPECT_EQ(parts[1]->sortingGroup->GetSortingOrder(), 21) << "above the others";
}

}
}
