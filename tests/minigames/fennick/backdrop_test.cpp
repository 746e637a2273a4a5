/*
 * Runs a backdrop in which balls fall from above the view and are removed by a trigger below it,
 * while physics runs at a changed speed. The fixture supplies the main camera, the manual
 * simulation whose speed the scene sets, and the ball template used by both tests. Expected edges
 * are computed from the camera's viewport instead of being written as numbers, so they follow its
 * framing.
 */
#include "engine/physics2d/body2d.h"
#include "engine/render/camera.h"
#include "minigames/fennick/backdrop.h"
#include "minigames/framework/util/manual_simulation.h"
#include "support/engine_test.h"

namespace Fennick {
namespace {

class BackdropTest : public EngineTest {
protected:
    BackdropTest() {
        // The camera stands 65 units in front of z = 0, which is why the viewport conversions
        // below use a depth of 65; change one and the other must follow.
        Spawn("{name: Main Camera, tag: MainCamera, position: [0, 0, -65], components: "
              "{Camera: {}}}");
        m_Simulation = Spawn<Dudu::Physics2DManualSimulation>();
        AddContent("test/ball.template.yaml", R"(
name: Ball
tag: Character
components:
  Body2D: {}
  CircleCollider2D: {radius: 0.2075}
  Fennick.Character: {}
)");
    }

    Ref<Dudu::Physics2DManualSimulation> m_Simulation;
};

TEST_F(BackdropTest, BallsDriftInSlowlyAndAreTakenAwayBelowTheView) {
    const Ref<BallBackgroundScene> scene = Spawn(R"(
name: Backdrop
components:
  Fennick.BallBackgroundScene: {spawner: ./Spawner, boundaryTrigger: ./Bottom}
children:
  - name: Spawner
    components:
      Fennick.BallSceneAreaSpawner:
        BallTemplates: [test/ball]
        spawnWaitMinTime: 0.5
        spawnWaitMaxTime: 0.5
  - name: Bottom
    components:
      BoxCollider2D: {size: [1, 2], isTrigger: true}
      Fennick.BallSceneAreaBoundaryTrigger: {}
)")
                                               ->GetComponent<BallBackgroundScene>();
    // Checked before any frame has run, so the speed must be set as the scene is spawned.
    EXPECT_EQ(m_Simulation->speedFactor, BallBackgroundScene::SimulationSpeed);
    RunFrames();
    EXPECT_EQ(scene->spawner->GetObject()->GetChildCount(), 0) << "none at the start";
    // With the wait fixed at 0.5 s, 0.6 s leaves time for the first ball but not for a second, due
    // at about 1 s.
    RunFor(0.6);
    ASSERT_EQ(scene->spawner->GetObject()->GetChildCount(), 1);
    const Ref<Character> ball =
        scene->spawner->GetObject()->GetChildren().front()->GetComponent<Character>();
    const float viewTop = Camera::Main()->ViewportToWorldPoint({0, 1, 65}).y;
    EXPECT_GT(ball->Position().y, viewTop + 0.9f) << "above the top of the view";
    EXPECT_LT(ball->BodyVelocity().y, -4) << "falling";

    scene->boundaryTrigger->SnapToBounds();
    const float viewBottom = Camera::Main()->ViewportToWorldPoint({0, 0, 65}).y;
    // The box is 2 high, so a centre 1 below the view puts its top edge exactly on the view's
    // bottom edge.
    EXPECT_NEAR(scene->boundaryTrigger->GetObject()->GetPosition().y, viewBottom - 1, 1e-3);
    // Two units below the view is the lower edge of that box, so the ball still overlaps it.
    ball->SetPosition({0, viewBottom - 2, 0}, Quaternion::Identity);
    RunFrames(3);
    EXPECT_FALSE(ball) << "taken away below the view";

    // The simulation belongs to the fixture and outlives the scene, so the scene has to put the
    // speed back as it goes.
    Destroy(scene->GetObject());
    RunFrames();
    EXPECT_EQ(m_Simulation->speedFactor, 1) << "full speed again";
}

}
}

namespace Fennick {
namespace {

TEST_F(BackdropTest, TheBottomEdgeFitsTheViewFromTheStart) {
    // There is no spawner here, so the balls are just those the test places, and SnapToBounds() is
    // not called: the trigger has to fit itself to the view.
    Spawn(R"(
name: Backdrop
components:
  Fennick.BallBackgroundScene: {boundaryTrigger: ./Bottom}
children:
  - name: Bottom
    components:
      BoxCollider2D: {size: [1, 2], isTrigger: true}
      Fennick.BallSceneAreaBoundaryTrigger: {}
)");
    const float viewBottom = Camera::Main()->ViewportToWorldPoint({0, 0, 65}).y;
    const float viewRight = Camera::Main()->ViewportToWorldPoint({1, 0, 65}).x;
    const auto ballAt = [](Vector3 position) {
        const Ref<Character> ball =
            Spawn("{name: Ball, from: test/ball}")->GetComponent<Character>();
        ball->SetPosition(position, Quaternion::Identity);
        return ball;
    };
    const Ref<Character> middle = ballAt({0, 0, 0});
    // Half a unit in from the right edge is out of reach for a box left at its written width of 1
    // around the middle, so this ball goes only if the trigger has widened.
    const Ref<Character> belowCorner = ballAt({viewRight - 0.5f, viewBottom - 2, 0});
    RunFrames(3);
    EXPECT_TRUE(middle) << "a ball in the view stays";
    EXPECT_FALSE(belowCorner) << "a ball below the view goes, wherever it falls";
}

}
}
