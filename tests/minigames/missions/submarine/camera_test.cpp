/*
 * Moves the submarine mission's camera in its two ways, a timed glide to the origin and following
 * a node, and reads its position as time runs.
 */
#include "minigames/missions/submarine/submarine_camera.h"
#include "support/engine_test.h"

namespace Dudu::Minedive {
namespace {

class SubmarineCameraTest : public EngineTest {
protected:
    Ref<GameCamera> m_Camera =
        Spawn("{position: [0, 0, -10], components: {Dudu.Minedive.GameCamera: {}}}")
            ->GetComponent<GameCamera>();
};

TEST_F(SubmarineCameraTest, AGlideHomeReplacesTheLastFromWhereTheCameraIsAndEndsByItself) {
    m_Camera->RemoveState();
    m_Camera->SetPosition({4, 0, -10});
    m_Camera->MovePositionToOrigin(1);
    RunFor(0.5);
    const float halfway = m_Camera->GetObject()->GetPosition().x;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 4);
    // Restarts the glide with half of the first one left. Starting again from x = 4 would put the
    // camera beyond halfway 0.05 s later.
    m_Camera->MovePositionToOrigin(1);
    RunFor(0.05);
    EXPECT_LE(m_Camera->GetObject()->GetPosition().x, halfway) << "no jump back to its start";
    RunFor(1.1);
    EXPECT_NEAR(m_Camera->GetObject()->GetPosition().x, 0, 1e-4f);
    EXPECT_FALSE(m_Camera->GetState());
}

TEST_F(SubmarineCameraTest, AFollowedNodeCarriesTheCameraByItsOwnMoves) {
    const Ref<SceneObject> target = Spawn("position: [2, 1, 0]");
    m_Camera->SetFollowTarget(target);
    // The target stands at x = 2, yet the camera ends at 1: it takes over the move, not the place.
    target->MoveBy({1, 0, 0});
    RunFrames(1);
    EXPECT_NEAR(m_Camera->GetObject()->GetPosition().x, 1, 1e-4f);
    EXPECT_NEAR(m_Camera->GetObject()->GetPosition().z, -10, 1e-4f);
}

}
}
