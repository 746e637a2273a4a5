/*
 * Checks the outline copy behind a character's drop area in two steps: first one component called
 * directly on small hand-written objects, then the developer menu driving a real character
 * template. Both read the result back from the edge collider's points.
 */
#include "engine/physics2d/collider2d.h"
#include "minigames/vornash/character_builder/character.h"
#include "minigames/vornash/character_builder/developer_menu.h"
#include "support/engine_test.h"

namespace Vornash::How2Make {
namespace {

class HitAreaTest : public EngineTest {};

TEST_F(HitAreaTest, TheToolCopiesTheOutlineIntoTheEdgeAndNamesAnAreaWithoutEither) {
    const Ref<SceneObject> area = Spawn(R"(
name: Area
components:
  PolygonCollider2D: {enabled: false, paths: [[[0, 0], [2, 0], [2, 1]], [[5, 5], [6, 5], [6, 6]]]}
  EdgeCollider2D: {enabled: false, points: [[9, 9], [8, 8]]}
  Vornash.How2Make.CharacterHitArea: {}
)");
    // Both colliders are disabled here, so the copy has to work on components that are switched
    // off.
    area->GetComponent<CharacterHitArea>()->TrensferColliderPoints();
    EXPECT_EQ(area->GetComponent<EdgeCollider2D>()->GetPoints(),
              (std::vector<Vector2>{{0, 0}, {2, 0}, {2, 1}, {5, 5}, {6, 5}, {6, 6}}))
        << "every path in turn, in place of the old points";

    // With neither collider present the call must throw, and the message must carry the object's
    // name so that the faulty area can be found.
    const Ref<SceneObject> bare =
        Spawn("{name: Bare, components: {Vornash.How2Make.CharacterHitArea: {}}}");
    try {
        bare->GetComponent<CharacterHitArea>()->TrensferColliderPoints();
        FAIL() << "an area with no colliders to copy between";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Bare"));
    }
}

TEST_F(HitAreaTest, TheDeveloperMenuGivesEachCharactersDropAreaItsEdgeAndTakesTheDrawingAway) {
    const Ref<SceneObject> character =
        Spawn("from: minigames/vornash/character_builder/characters/bloatfin");
    const Ref<CharacterHitArea> area =
        character->GetComponentInChildren<CharacterHitArea>(Search::WithInactive);
    ASSERT_TRUE(area);
    EXPECT_TRUE(area->GetComponent<EdgeCollider2D>()->GetPoints().empty());
    // Each call spawns a new menu, so a field of the menu object could not tell the second call
    // that the edges are already shown.
    const auto toggle = [] {
        Spawn("from: minigames/vornash/character_builder/developer/config_menu")
            ->GetComponent<How2MakeConfigMenu>()
            ->ToggleHitAreaEdges();
    };
    toggle();
    EXPECT_TRUE(area->IsEdgeShown());
    const std::vector<Vector2>& edge = area->GetComponent<EdgeCollider2D>()->GetPoints();
    ASSERT_EQ(edge.size(), 4u) << "the drop area's four corners";
    const Vector2 box = area->GetComponent<BoxCollider2D>()->GetSize();
    // Point 2 is the corner at positive x and y: a 4 by 2 box centred on its object would have it
    // at (2, 1).
    EXPECT_EQ(edge[2], box * 0.5f) << "the outline matches the box that takes the parts";
    EXPECT_FALSE(area->GetComponent<EdgeCollider2D>()->IsEnabled()) << "out of play";
    toggle();
    EXPECT_FALSE(area->IsEdgeShown());
}

}
}
