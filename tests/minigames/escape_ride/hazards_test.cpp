#include "minigames/escape_ride/hazards.h"
#include "support/engine_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

using HazardsTest = EngineTest;

TEST_F(HazardsTest, ASawSpinsFastOnTheMoveAndHidesThroughAShutdown) {
    const auto saw = Spawn(R"(
name: SawObstacle
position: [0, 2, 0]
components:
  Body2D: {bodyType: Kinematic}
  CircleCollider2D: {radius: 1}
  Dudu.Gorvane.EscapeQuelmont.MovingSawObstacle:
    pathNodes: [{duration: 3, direction: [1, 0, 0], distance: 6}, {startDelay: 2, duration: 3, direction: [-1, 0, 0], distance: 6}]
)")
                         ->GetComponent<MovingSawObstacle>();
    saw->InitialiseReset();
    RunFor(1.5);
    EXPECT_TRUE(saw->isMoving);
    EXPECT_NEAR(saw->spinSpeed, -360, 5) << "clockwise at full speed on the move";
    RunFor(2.5);
    EXPECT_FALSE(saw->isMoving);
    EXPECT_GT(saw->spinSpeed, -300) << "slowing while it waits";

    saw->ShutdownActionStart();
    RunFor(0.5);
    EXPECT_FALSE(saw->isActivated);
    EXPECT_NEAR((saw->GetObject()->GetLocalPosition() - Vector3(0, 1, 0)).Length(), 0, 1e-3f);
    saw->ResetToStart();
    EXPECT_NEAR(saw->GetObject()->GetLocalPosition().y, 1, 1e-3f) << "a hidden saw stays hidden";
    RunFor(2);
    EXPECT_NEAR(saw->GetObject()->GetLocalPosition().y, 1, 1e-3f) << "and does not travel";
    saw->ShutdownActionEnd();
    RunFor(0.3);
    EXPECT_TRUE(saw->isActivated);
    EXPECT_NEAR(saw->GetObject()->GetLocalPosition().y, 2, 1e-3f);
}

}
}
