/*
 * Checks that the game manager replaces the global physics settings and time step while its object
 * lives, and that destroying it restores the settings and normal time scale.
 */
#include "engine/physics2d/physics2d.h"
#include "minigames/fennick/balls.h"
#include "minigames/fennick/game_manager.h"
#include "support/engine_test.h"

namespace Fennick {
namespace {

class ManagerTest : public EngineTest {};

TEST_F(ManagerTest, ThePuzzlesPhysicsHoldWhileItsSceneLivesAndTheHubsComeBackAfter) {
    PhysicsSettings& physics = Physics2D::Settings();
    // An ignored pair and a step of 0.02 differ from what the game sets, so both the takeover and
    // the return are visible. The copy is taken after this change.
    physics.layers.SetIgnored(3, 4);
    const PhysicsSettings hub = physics;
    Time::SetStepLength(0.02f);

    const Ref<SceneObject> game =
        Spawn("{name: Game, components: {Fennick.SuperColliderGameManager: {}}}");
    EXPECT_NEAR(Time::GetStepLength(), 1 / 60.0f, 1e-6);
    EXPECT_EQ(physics.gravity, Vector3(0, -11, 0));
    EXPECT_TRUE(physics.steppedByScript);
    EXPECT_EQ(physics.positionIterations, 20);
    EXPECT_EQ(physics.velocityIterations, 20);
    EXPECT_FALSE(physics.layers.IsIgnored(3, 4)) << "every layer meets every other";

    // The player leaves in the slow motion after a collision.
    const Ref<SlowMoCollisionBehaviour> slowMotion = game->AddComponent<SlowMoCollisionBehaviour>();
    slowMotion->startTimescale = 0.3f;
    slowMotion->targetTimeScale = 0.05f;
    // Far longer than the three frames run, so the ramp is still going when the game is destroyed.
    slowMotion->duration = 10;
    RunFrames(3);
    Destroy(game);
    RunFrames();
    EXPECT_EQ(physics, hub);
    EXPECT_EQ(Time::GetScale(), 1) << "a slow motion that was still running ends";
    EXPECT_NEAR(Time::GetStepLength(), 1 / 60.0f, 1e-6) << "the game's own step, whatever the ramp";
    Time::SetStepLength(0.02f);
}

}
}
