/*
 * Tests two layout tools, the gem grid and the dots along a room's path, both directly and through
 * the content check. Run directly, Invalidate lays a grid's gems anew and Validate pulls a path's
 * distances back within its length. The content check changes nothing in these tests' eyes but
 * reports, in words, where stored content differs from what those tools would produce. Its
 * expected faults therefore follow the same arithmetic as the direct tests.
 */
#include "engine/content/content_check.h"
#include "minigames/carpet_ride/collectables.h"
#include "minigames/carpet_ride/room_path.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace Tellmoor::MagicCarpetRide {
namespace {

using CarpetLayoutCheckTest = EngineTest;

TEST_F(CarpetLayoutCheckTest, AGridLaysItsTemplatesInTurnRowByRowFromTheTopLeft) {
    const auto layout = Spawn(R"(
components:
  Tellmoor.MagicCarpetRide.CollectableGridLayout:
    CollectableTemplates: [{name: Pear, components: {Tellmoor.MagicCarpetRide.Collectable: {}}}, {name: Plum, components: {Tellmoor.MagicCarpetRide.Collectable: {}}}]
    cellSize: [1, 1]
    spacing: [1, 1]
    bounds: {center: [2, 1, 0], size: [10, 4, 0]}
children: [{name: Old, components: {Tellmoor.MagicCarpetRide.Collectable: {}}}]
)")
                            ->GetComponent<CollectableGridLayout>();
    // Cell and spacing make a step of 2, so a width of 10 holds 5 columns and a height of 4 holds
    // 2 rows.
    EXPECT_EQ(layout->Columns(), 5);
    EXPECT_EQ(layout->Rows(), 2);
    layout->Invalidate();
    // Read straight after Invalidate with no frame between, so the old gem must have left the
    // hierarchy at once or there would be 11.
    const auto gems = layout->GetObject()->GetComponentsInChildren<Collectable>();
    ASSERT_EQ(gems.size(), 10u) << "the old gem is gone";
    // The bounds reach from -3 to 7 across and up to 3, and the first gem stands half a unit
    // inside that corner, at (-2.5, 2.5). The next is 2 to the right; the sixth opens the second
    // row, 2 lower.
    EXPECT_EQ(gems[0]->GetObject()->GetLocalPosition(), Vector3(2 - 4.5f, 1 + 1.5f, 0));
    EXPECT_EQ(gems[1]->GetObject()->GetLocalPosition(), Vector3(2 - 2.5f, 1 + 1.5f, 0));
    EXPECT_EQ(gems[5]->GetObject()->GetLocalPosition(), Vector3(2 - 4.5f, 1 - 0.5f, 0));
    EXPECT_EQ(gems[0]->GetObject()->GetName(), "Pear");
    EXPECT_EQ(gems[1]->GetObject()->GetName(), "Plum");
    EXPECT_EQ(gems[2]->GetObject()->GetName(), "Pear");
}

TEST_F(CarpetLayoutCheckTest, TheContentCheckFindsGridsAndRoomPathsThatTheirToolsWouldChange) {
    AddContent("carpet_layout_check_test/room.template.yaml", R"(
name: Room
children:
  - name: Laid Grid
    components: {Tellmoor.MagicCarpetRide.CollectableGridLayout: {CollectableTemplates: [{name: Pear, components: {Tellmoor.MagicCarpetRide.Collectable: {}}}], bounds: {center: [0, 0, 0], size: [2, 1, 0]}}}
    children:
      - {name: A, position: [0, 0, 0], components: {Tellmoor.MagicCarpetRide.Collectable: {}}}
  - name: Moved Grid
    components: {Tellmoor.MagicCarpetRide.CollectableGridLayout: {CollectableTemplates: [{name: Pear, components: {Tellmoor.MagicCarpetRide.Collectable: {}}}], cellSize: [1, 1], bounds: {center: [0, 0, 0], size: [2, 1, 0]}}}
    children:
      - {name: A, position: [-1, 0.5, 0], components: {Tellmoor.MagicCarpetRide.Collectable: {}}}
      - {name: B, position: [3, 0, 0], components: {Tellmoor.MagicCarpetRide.Collectable: {}}}
  - name: Empty Grid
    components: {Tellmoor.MagicCarpetRide.CollectableGridLayout: {bounds: {center: [0, 0, 0], size: [0.5, 0.5, 0]}}}
  - name: Path
    components: {Dudu.Paths.BezierSpline: {points: [[0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0]]}}
  - name: Good Dots
    components: {Tellmoor.MagicCarpetRide.MagicCarpetRideRoomPathDecorator: {pathSpline: ../Path, startDistanceOffset: 0.5, distanceBetween: 0.5}}
  - name: Bad Dots
    components: {Tellmoor.MagicCarpetRide.MagicCarpetRideRoomPathDecorator: {pathSpline: ../Path, startDistanceOffset: 5, distanceBetween: 0.01, totalDistanceOffset: 1}}
)");
    std::vector<std::string> faults = ContentFaultsNaming("carpet_layout_check_test/");
    using testing::HasSubstr;
    // The match demands exactly these six, so Good Dots and the well-placed first gem of Moved
    // Grid must stay silent. Laid Grid's gem is out of place too, yet a wrong count is reported
    // alone. Empty Grid earns two faults. For Bad Dots the path of 3 less the total offset of 1
    // leaves 2 as the furthest start, and a distance of 0.01 is raised to 0.05.
    EXPECT_THAT(
        faults,
        testing::UnorderedElementsAre(
            HasSubstr("Laid Grid holds 1 gems where its grid lays 2"),
            HasSubstr("Moved Grid gem 2 stands at (3, 0) where its grid lays it at (0, 0.5)"),
            HasSubstr("Empty Grid has no collectable templates"),
            HasSubstr("Empty Grid bounds of 0.5 x 0.5 hold no cell of 1 x 1"),
            HasSubstr("Bad Dots startDistanceOffset is 5, where its path of 3 keeps it at 2"),
            HasSubstr("Bad Dots distanceBetween is 0.01, where its path of 3 keeps it at 0.05")));
}

TEST_F(CarpetLayoutCheckTest, ValidationKeepsTheRoomPathsDistancesWithinItsPath) {
    // The four points lie on one straight line, so the curve's length is the distance between its
    // ends, 4.
    const Ref<SceneObject> path =
        Spawn("{components: {Dudu.Paths.BezierSpline: {points: [[0, 0, 0], [1, 0, 0], [2, 0, 0], "
              "[4, 0, 0]]}}}");
    const auto dots =
        Spawn("{components: {Tellmoor.MagicCarpetRide.MagicCarpetRideRoomPathDecorator: "
              "{startDistanceOffset: -1, distanceBetween: 9, totalDistanceOffset: 1}}}")
            ->GetComponent<MagicCarpetRideRoomPathDecorator>();
    dots->Validate();
    EXPECT_EQ(dots->distanceBetween, 9) << "without a path, nothing";
    dots->pathSpline = path->GetComponent<Dudu::Paths::BezierSpline>();
    dots->Validate();
    EXPECT_NEAR(dots->totalDistance, 4, 1e-3f);
    // The start of -1 is raised to 0, and the distance of 9 is cut to the length less the total
    // offset, 4 - 1 = 3.
    EXPECT_EQ(dots->startDistanceOffset, 0);
    EXPECT_NEAR(dots->distanceBetween, 3, 1e-3f);
}

}
}
