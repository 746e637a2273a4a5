/*
 * Checks two animated outlines, a ring and a rectangular frame, first as plain point geometry and
 * then as spawned components. A line keeps its resting points in localPoints; its running position
 * bends them into a wave, which goes to a UILine together with a width curve. Pausing freezes that
 * position.
 */
#include "minigames/framework/shapes/ui_shapes.h"
#include "minigames/job_board/resource_lines.h"
#include "support/engine_test.h"

namespace Tullova {
namespace {

TEST(ResourceLinesTest, ARingHasItsPointsOnACircleOfHalfTheWidthAndTheOffset) {
    // The radius is half the width plus the offset, 100 / 2 + 10 = 60. The first point lies at
    // angle zero, and a count of zero gives an empty list.
    const std::vector<Vector3> ring = ResourceCharacterLineRenderer::CirclePoints(100, 10, 15);
    ASSERT_EQ(ring.size(), 15u);
    for (const Vector3& point : ring)
        EXPECT_NEAR(point.Length(), 60, 1e-4);
    EXPECT_NEAR(ring[0].x, 60, 1e-4);
    EXPECT_TRUE(ResourceCharacterLineRenderer::CirclePoints(100, 10, 0).empty());
}

TEST(ResourceLinesTest, AFramesPointsRunAlongEachEdgeFromAfterItsStartToShortOfItsEnd) {
    // A 100 square enlarged by 10 on every side: corners at -60 and 60.
    const std::vector<Vector3> frame =
        ResourceKidKitLineRenderer::FramePoints(Rect(-50, -50, 100, 100), 10, 0.1f, 15);
    // The edges get equal shares, 15 / 4 rounded down to 3, so 12 points come back for the 15
    // asked for.
    ASSERT_EQ(frame.size(), 12u) << "three points an edge";
    // The bottom edge runs from x = -60 to 60: t = 0.1 + 0.7 k / 3.
    EXPECT_NEAR(frame[0].x, -60 + 120 * (0.1f + 0.7f / 3), 1e-3);
    // At k = 3, t is 0.8 and x is -60 + 96 = 36, short of the corner at 60.
    EXPECT_NEAR(frame[2].x, -60 + 120 * 0.8f, 1e-3);
    EXPECT_NEAR(frame[2].y, -60, 1e-4);
    // Then up the right edge, back along the top and down the left.
    EXPECT_NEAR(frame[3].x, 60, 1e-4);
    EXPECT_GT(frame[5].y, frame[3].y);
    EXPECT_NEAR(frame[6].y, 60, 1e-4);
    EXPECT_LT(frame[8].x, frame[6].x);
    EXPECT_NEAR(frame[9].x, -60, 1e-4);
    EXPECT_LT(frame[11].y, frame[9].y);
}

class ResourceLineTest : public EngineTest {};

TEST_F(ResourceLineTest, ALineBreathesAlongItsPointsAndItsWidthTravels) {
    const Ref<SceneObject> object = Spawn(R"(
name: Line
from: minigames/framework/canvas
children:
  - name: Item
    rect: {size: [100, 100]}
    children:
      - {from: minigames/job_board/board/sitter_line}
)");
    const auto line = object->GetComponentInChildren<ResourceCharacterLineRenderer>();
    ASSERT_TRUE(line);
    line->waveHeight = 5;
    line->pointsRepeat = 4;
    line->speed = 5;
    line->widthMin = 1;
    line->widthRange = 2;
    line->widthSpeed = 1;
    line->widthRepeat = 4;
    line->widthPointCount = 10;
    ASSERT_EQ(line->localPoints.size(), size_t(line->points));
    const float radius = line->localPoints[0].Length();
    EXPECT_NEAR(radius, 50 + line->radiusOffset, 1e-3);

    line->position = 0;
    line->widthPosition = 0;
    std::vector<Vector3> moved = line->BuildWavePoints();
    EXPECT_NEAR(moved[0].Length(), radius + 5, 1e-3) << "the wave's crest at the first point";
    const Curve width = line->BuildWidthCurve();
    ASSERT_EQ(width.keys.size(), 11u);
    // The width is widthMin + widthRange * |cos|, which at a crest is 1 + 2 = 3.
    EXPECT_NEAR(width.Evaluate(0), 3, 1e-4);
    EXPECT_NEAR(width.Evaluate(0.5f), 3, 1e-4) << "|cos 2 pi| at the middle";

    RunFor(0.5);
    EXPECT_NEAR(line->position, 2.5f, 0.1f);
    EXPECT_NEAR(line->widthPosition, 0.5f, 0.02f);
    const auto shape = object->GetComponentInChildren<Dudu::UILine>();
    ASSERT_EQ(shape->points.size(), line->localPoints.size());
    // The position is about 5 * 0.5 = 2.5 by now and cos 2.5 is about -0.8, so the first point has
    // swung roughly 4 inside the resting radius.
    EXPECT_NEAR(shape->points[0].Length(), radius + std::cos(line->position) * line->waveHeight,
                0.5f);
    EXPECT_FALSE(shape->widthCurve.keys.empty());
}

TEST_F(ResourceLineTest, APausedLineStandsStill) {
    const Ref<SceneObject> object = Spawn(R"(
name: Line
from: minigames/framework/canvas
children:
  - {name: Item, rect: {size: [100, 100]}, children: [{from: minigames/job_board/board/kit_line}]}
)");
    const auto line = object->GetComponentInChildren<ResourceKidKitLineRenderer>();
    line->Pause();
    const float before = line->position;
    RunFor(0.5);
    // An exact comparison holds because a paused line adds nothing to its position.
    EXPECT_EQ(line->position, before);
    line->Resume();
    RunFor(0.5);
    EXPECT_GT(line->position, before);
}

}
}
