#include "engine/physics2d/physics2d.h"
#include "minigames/fennick/game_manager.h"
#include "support/engine_test.h"

namespace Fennick {
namespace {

class ManagerTest : public EngineTest {};

TEST_F(ManagerTest, ThePuzzlesPhysicsHoldWhileItsSceneLivesAndTheHubsComeBackAfter) {
    PhysicsSettings& physics = Physics2D::Settings();
    physics.layers.SetIgnored(3, 4);
    const PhysicsSettings hub = physics;

    const Ref<SceneObject> game =
        Spawn("{name: Game, components: {Fennick.SuperColliderGameManager: {}}}");
    EXPECT_EQ(physics.gravity, Vector3(0, -11, 0));
    EXPECT_TRUE(physics.steppedByScript);
    EXPECT_EQ(physics.positionIterations, 20);
    EXPECT_EQ(physics.velocityIterations, 20);
    EXPECT_FALSE(physics.layers.IsIgnored(3, 4)) << "every layer meets every other";

    Time::SetScale(0.05f);
    Time::SetStepLength(0.01f);
    Destroy(game);
    RunFrames();
    EXPECT_EQ(physics, hub);
    EXPECT_EQ(Time::GetScale(), 1) << "a slow motion that was still running ends";
    EXPECT_NEAR(Time::GetStepLength(), 1 / 60.0f, 1e-6);
}

}
}
