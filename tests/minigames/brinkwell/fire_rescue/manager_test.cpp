/*
 * Spawns the game's manager and destroys it again, comparing the global physics and shadow
 * settings before, during and after. Both snapshots are taken ahead of the spawn, so they hold the
 * state that has to come back once the manager is gone.
 */
#include "engine/physics3d/physics3d.h"
#include "engine/render/quality.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Brinkwell::FireRescue {
namespace {

using FireRescueManagerTest = EngineTest;

TEST_F(FireRescueManagerTest, TheGameHoldsThePhysicsAndShadowsOnlyWhileItIsOpen) {
    const OwnSave save{"profile"};
    const int wall = Layers::FromName("Wall");
    const int character = Layers::FromName("Character");
    ASSERT_GE(wall, 0);
    // Ignoring one pair of layers beforehand makes the starting state differ from the one expected
    // in play, so both the clearing of the pair and its return can be seen.
    Physics3D::Settings().layers.SetIgnored(3, 9);
    const PhysicsSettings island = Physics3D::Settings();
    const Quality::Settings shadows = Quality::GetSettings();

    const Ref<SceneObject> game =
        Spawn("{name: Manager, components: {Brinkwell.FireRescue.FireRescueGameManager: "
              "{gameData: minigames/brinkwell/fire_rescue/game_data, characterLayerMask: "
              "[Character], environmentCollisionLayerMask: [Wall]}}}");
    RunFrames(1);
    EXPECT_TRUE(Physics3D::Settings().steppedByScript) << "the game steps its own physics";
    EXPECT_FALSE(Physics3D::Settings().layers.IsIgnored(3, 9)) << "every layer collides";
    // Wall is cut off from Default yet still meets Character, the layer named in the manager's
    // character mask.
    EXPECT_TRUE(Physics3D::Settings().layers.IsIgnored(wall, Layers::Default));
    EXPECT_FALSE(Physics3D::Settings().layers.IsIgnored(wall, character));
    EXPECT_EQ(Quality::GetSettings().shadowDistance, FireRescueGameManager::ShadowDistance);

    Destroy(game);
    RunFrames(1);
    EXPECT_EQ(Physics3D::Settings(), island) << "the island gets its own physics back";
    EXPECT_EQ(Quality::GetSettings().shadowDistance, shadows.shadowDistance);
    EXPECT_EQ(Quality::GetSettings().shadowEdge, shadows.shadowEdge);
    EXPECT_EQ(Quality::GetSettings().shadowMapSize, shadows.shadowMapSize);
}

}
}
