/*
 * Checks splines together with what is built on them: followers, decorators, camera paths and
 * sprite shapes, and the helpers that smooth, join and simplify lists of points. Most spline tests
 * share a straight spline 3 units long, so distances along it can be read as x coordinates.
 * Objects built on a spline are brought up to date by a frame, by a change event or by a direct
 * call to Invalidate, and each test uses the way that it is about.
 */
#include "minigames/framework/paths/camera_movement_path.h"
#include "minigames/framework/paths/path_utils.h"
#include "minigames/framework/paths/spline_followers.h"
#include "minigames/framework/paths/spline_shape_path.h"
#include "minigames/framework/paths/sprite_shapes.h"
#include "support/engine_test.h"

namespace Dudu::Paths {
namespace {

using PathUtils::Path;

// The spline's object is raised to y 10, which tells world results from local ones: a world point
// has y 10, a local one y 0.
class SplineTest : public EngineTest {
protected:
    Ref<BezierSpline> m_Spline = Spawn(R"(
position: [0, 10, 0]
components: {Dudu.Paths.BezierSpline: {points: [[0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0]]}}
)")
                                     ->GetComponent<BezierSpline>();
};

TEST_F(SplineTest, IsMeasuredWhenLoadedAndRefusesDistancesBeyondItsEnds) {
    EXPECT_EQ(m_Spline->GetSampleCount(), 51);
    // Points are returned in world space, while the sample below keeps the local position.
    EXPECT_EQ(m_Spline->GetPointAtDistance(1.234f), Vector3(1.234f, 10, 0));
    EXPECT_EQ(m_Spline->GetSampleAtDistance(m_Spline->GetTotalDistance()).position,
              Vector3(3, 0, 0));
    // A distance past the end is refused rather than clamped. Progress is stricter still, as 1
    // itself is already out of range.
    EXPECT_THROW(m_Spline->GetSampleAtDistance(3.01f), std::invalid_argument);
    EXPECT_THROW(m_Spline->GetPointAtProgress(1), std::out_of_range);
}

TEST_F(SplineTest, EditingKeepsHandlesInTheirModes) {
    const Path original = m_Spline->points;
    // Splits the only curve in the middle. The new anchor gets index 3, with its handles at 2 and
    // 4.
    m_Spline->InsertPointAt(0);
    EXPECT_EQ(m_Spline->GetPathPoint(3), Vector3(1.5f, 0, 0));
    m_Spline->SetControlPathMode(1, BezierSpline::Mode::ALIGNED);
    // An aligned handle turns to face away from its partner but keeps its own length. Handle 2 now
    // lies 1 below the anchor, so handle 4 points straight up at its former length of 0.2.
    m_Spline->SetPathPoint(2, {1.5f, -1, 0});
    EXPECT_EQ(m_Spline->GetPathPoint(4), Vector3(1.5f, 0.2f, 0));
    m_Spline->SetControlPathMode(1, BezierSpline::Mode::MIRRORED);
    // Moving an anchor takes its handles along. Handle 2 goes to y 4, one below the anchor, and
    // its mirrored partner therefore to y 6.
    m_Spline->SetPathPoint(3, {1.5f, 5, 0});
    EXPECT_EQ(m_Spline->GetPathPoint(4), Vector3(1.5f, 6, 0));
    m_Spline->RemovePointAt(1);
    EXPECT_EQ(m_Spline->points, original);
    // Only the two end anchors are left, and a spline cannot do without them.
    EXPECT_THROW(m_Spline->RemovePointAt(0), std::out_of_range);
    m_Spline->SetLooping(true);
    EXPECT_EQ(m_Spline->GetEndPoint(), m_Spline->GetStartPoint());
}

// After 4 s at speed 1 on a path of 3, the last unit tells the modes apart: ONCE stays at 3, LOOP
// starts over and is at 1, PING_PONG turns back and is at 2.
TEST_F(SplineTest, FollowersStopWrapOrTurnAtTheEnd) {
    using enum SplineFollowPath::FollowPathMode;
    for (const auto& [mode, x] : {std::pair(ONCE, 3.0f), {LOOP, 1}, {PING_PONG, 2}}) {
        const Ref<SplineFollowPath> follower = Spawn<SplineFollowPath>();
        follower->pathSpline = m_Spline;
        follower->followMode = mode;
        follower->moveSpeed = 1;
        RunFor(4);
        EXPECT_NEAR(follower->GetObject()->GetPosition().x, x, 0.1f);
    }
}

TEST_F(SplineTest, DecoratorsSetTheirTemplatesInTurnAndFollowTheirPath) {
    const Ref<SplineDecorator> decorator = Spawn<SplineDecorator>();
    decorator->Templates = {Template::Parse("name: Coin"), Template::Parse("name: Gem")};
    decorator->pathSpline = m_Spline;
    // Items stand at 0, 0.8, 1.6 and 2.4. The two templates take turns, so the fourth item is a
    // Gem.
    decorator->distanceBetween = 0.8f;
    decorator->canUpdateAtRuntime = true;
    m_Spline->onPathChanged.Add(decorator, &SplineDecorator::OnPathChanged);
    RunFrames();
    ASSERT_EQ(decorator->itemObjects.size(), 4);
    const Ref<SceneObject> last = decorator->itemObjects.back();
    EXPECT_EQ(last->GetName(), "Gem");
    EXPECT_EQ(last->GetPosition(), Vector3(2.4f, 10, 0));
    // Halves the length to 1.5, which leaves room for items at 0 and 0.8 only. The surplus objects
    // have to be destroyed, not just forgotten.
    m_Spline->ScalePoints({0.5f, 1, 1});
    RunFrames();
    EXPECT_EQ(decorator->itemObjects.size(), 2);
    EXPECT_FALSE(last);
}

TEST_F(SplineTest, ShapesAreMirroredIntoSplinesAndPointsKeepApart) {
    const Ref<SceneObject> object = Spawn(R"(
components:
  Dudu.Paths.MirrorSplineSpriteController:
  SplineShape: {spline: [[0, 0], [4, 0], [4, 3]]}
  Dudu.Paths.BezierSpline:
  Dudu.Paths.SpritePathSplineNodeControl: {spriteShapeController: ., isLocked: false, position: [4, 2.97, 0]}
)");
    const Ref<SplineShape> shape = object->GetComponent<SplineShape>();
    // The shape's two straight sides of 4 and 3 are copied into the spline.
    EXPECT_NEAR(object->GetComponent<BezierSpline>()->GetTotalDistance(), 7, 0.001f);
    RunFrames();
    // The control's position is only 0.03 from the corner at (4, 3), and the first point must not
    // be pulled on top of that corner.
    EXPECT_EQ(shape->GetSpline().points[0].position, Vector3());
    object->GetComponent<SpritePathSplineNodeControl>()->position = {-1, 1, 0};
    RunFrames();
    // The factors flip x alone, so the point moved to (-1, 1) is expected at (1, 1).
    SpriteShapeUtil::MirrorSegment(shape, {-1, 1, 1});
    EXPECT_EQ(shape->GetSpline().points[2].position, Vector3(1, 1, 0));
}

TEST_F(SplineTest, CameraPathsCarryTheirTargetWithinThePathLookingAhead) {
    const Ref<CameraMovementPath> path = Spawn<CameraMovementPath>();
    path->pathSpline = m_Spline;
    path->followTarget = SceneObject::Create("Target");
    path->isLookingForward = true;
    path->Revalidate();
    path->distance = 1.5f;
    path->Invalidate();
    EXPECT_EQ(path->followTarget->GetPosition(), Vector3(1.5f, 10, 0));
    EXPECT_NEAR(Vector3::Distance(path->followTarget->GetForward(), Vector3::Right), 0, 1e-4f);
    // Set in play, a distance past the end holds the target at the end and completes the path.
    path->distance = 7;
    path->Invalidate();
    EXPECT_TRUE(path->IsComplete());
    EXPECT_EQ(path->followTarget->GetPosition(), Vector3(3, 10, 0));
    // As content edits it, a distance beyond the end wraps round.
    path->distance = 4;
    path->Revalidate();
    EXPECT_NEAR(path->distance, 1, 1e-4f);
    m_Spline->ScalePoints({0.5f, 1, 1});
    // Called by hand because this test does not subscribe the path to the spline's change event.
    path->OnPathChanged();
    EXPECT_NEAR(path->totalDistance, 1.5f, 1e-4f);
}

TEST_F(SplineTest, PathShapesAreRebuiltFromTheAnchorsWithMarkersOnOpenEnds) {
    const Ref<SceneObject> object = Spawn(R"(
components:
  SplineShape: {}
  Dudu.Paths.BezierSpline: {points: [[0, 0, 0], [1, 1, 0], [2, 1, 0], [3, 0, 0], [4, -1, 0], [5, -1, 0], [6, 0, 0]]}
children: [{name: Start}, {name: End}]
)");
    const Ref<PathSplineMovementPath> path = object->AddComponent<PathSplineMovementPath>();
    path->spriteShapeController = object->GetComponent<SplineShape>();
    path->pathSpline = object->GetComponent<BezierSpline>();
    path->startTransform = object->FindChild("Start");
    path->endTransform = object->FindChild("End");
    path->Invalidate();
    // A reference into the shape, so the checks after the second Invalidate see the rebuilt points
    // without fetching them again.
    const std::vector<SplinePoint>& points = path->spriteShapeController->GetSpline().points;
    // Of the seven spline points, those at 0, 3 and 6 are anchors, and only these become shape
    // points. The handles between them turn into tangents relative to their anchor, such as (2, 1)
    // - (3, 0) = (-1, 1).
    ASSERT_EQ(points.size(), 3);
    EXPECT_EQ(points[0].rightTangent, Vector3(1, 1, 0));
    EXPECT_EQ(points[1].position, Vector3(3, 0, 0));
    EXPECT_EQ(points[1].leftTangent, Vector3(-1, 1, 0));
    EXPECT_EQ(points[1].rightTangent, Vector3(1, -1, 0));
    EXPECT_EQ(points[2].leftTangent, Vector3(-1, -1, 0));
    EXPECT_EQ(points[1].tangentMode, TangentMode::Continuous);
    EXPECT_FALSE(path->spriteShapeController->IsClosed());
    EXPECT_EQ(path->endTransform->GetPosition(), Vector3(6, 0, 0));

    path->pathSpline->SetLooping(true);
    // A closed path has no ends to mark, so Invalidate must leave the marker where it is put here.
    path->endTransform->SetPosition({});
    path->Invalidate();
    EXPECT_EQ(points.size(), path->pathSpline->GetControlPointsLength());
    EXPECT_TRUE(path->spriteShapeController->IsClosed());
    EXPECT_EQ(path->endTransform->GetPosition(), Vector3());
}

TEST(PathUtilsTest, StraightStrokesGetHandlesAtTheThirdsWhereverTheyLie) {
    Path left, right;
    // The handles divide the stroke from 6 to 9 at 7 and 8. The stroke lies away from the origin
    // to show that they are measured from its start, and the z of 1 is dropped.
    PathUtils::GetPathThroughPoints({{6, 6, 1}, {9, 6, 1}}, left, right);
    EXPECT_EQ(left, (Path{{7, 6, 0}}));
    EXPECT_EQ(right, (Path{{8, 6, 0}}));
    PathUtils::GetPathThroughPoints({{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}}, left, right);
    EXPECT_EQ(left, (Path{{1, 0, 0}, {4, 0, 0}, {7, 0, 0}}));
    EXPECT_EQ(right, (Path{{2, 0, 0}, {5, 0, 0}, {8, 0, 0}}));
}

TEST(PathUtilsTest, PathsAreSmoothedTrimmedAndJoined) {
    // The ends stay, and the corner becomes two points, set off by a tenth of the line between its
    // neighbours: (10, 0) minus and plus (1, 1).
    EXPECT_EQ(PathUtils::SmoothPath({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}),
              (Path{{0, 0, 0}, {9, -1, 0}, {11, 1, 0}, {10, 10, 0}}));
    Path path = {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {5, 0, 0}};
    // The trimmed path begins at a new point, (2, 0, 0), cut between the old ones at 1 and 3.
    EXPECT_EQ(PathUtils::FindPointsInFront({}, {0, 2, 0}, {}, path),
              (Path{{2, 0, 0}, {3, 0, 0}, {5, 0, 0}}));
    EXPECT_EQ(PathUtils::CombinePoints(1, path, {{-2, 0, 0}, {-1, 0, 0}, {0, 0, 0}}), 0);
    EXPECT_EQ(PathUtils::CombinePoints(-1, path, {{0, 0, 0}, {4, 0, 0}, {6, 0, 0}, {7, 0, 0}}), 2);
    // CombinePoints changes the path in place: it ended at 5 and now ends at 7.
    EXPECT_EQ(path.back(), Vector3(7, 0, 0));
}

TEST(ShapeSimplifyTest, AClosedSquareKeepsAllItsCorners) {
    using Outline = std::vector<Vector2>;
    // The point at (1, 0.05) lies only 0.05 off its side, within the tolerance of 0.1, and is
    // dropped. First and last point are the same, so the first base line has no length and
    // distances must still come out right.
    EXPECT_EQ(ShapeSimplifyUtil::DouglasPeuckerReduction(
                  {{0, 0}, {1, 0.05f}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, 0.1),
              (Outline{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}));
    // Four equal points shrink to the first and the last, which are kept even when they coincide.
    EXPECT_EQ(ShapeSimplifyUtil::DouglasPeuckerReduction(Outline(4, {1, 1}), 0).size(), 2);
}

}
}
