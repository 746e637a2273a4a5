/*
 * Loads five rooms one after another, drops a capsule-shaped body near each room's start and
 * checks that it has stopped moving after three seconds.
 */
#include "engine/physics3d/body3d.h"
#include "minigames/brinkwell/fire_rescue/game_data.h"
#include "minigames/framework/loading/level_scene.h"
#include "support/engine_test.h"

namespace Brinkwell::FireRescue {
namespace {

using Dudu::LevelSceneLoad;
using Dudu::LoadLevelRoot;

/// The rooms as the game loads them, each on its own.
class RoomFloorTest : public EngineTest {
protected:
    static Ref<SceneObject> LoadRoom(const std::string& name) {
        const Ref<SceneObject> container = SceneObject::Create(name);
        // Shared between the routine, which fills in the root over several frames, and this
        // function, which polls for it. Shared ownership keeps it alive for whichever of the two
        // finishes last.
        const auto result = std::make_shared<LevelSceneLoad>();
        container->AddComponent<Behaviour>()->StartRoutine(
            LoadLevelRoot("minigames/brinkwell/fire_rescue/levels/" + name,
                          SceneObjectName::ENVIRONMENT, container, "A room", result));
        // An EXPECT rather than an ASSERT, as a fatal assertion cannot be used in a function that
        // returns a value. The caller asserts on the returned root instead.
        EXPECT_TRUE(RunUntil([&result] { return bool(result->root); })) << name;
        return result->root;
    }
};

TEST_F(RoomFloorTest, AnExtinguisherLaidOnARoomsFloorComesToRest) {
    for (const char* name : {"BK_FireRescue_Tutorial", "BK_FireRescue_01", "BK_FireRescue_02",
                             "BK_FireRescue_03", "BK_FireRescue_04"}) {
        const Ref<SceneObject> room = LoadRoom(name);
        ASSERT_TRUE(room) << name;
        const Vector3 start = room->FindChild("Start")->GetPosition();
        // As a cabinet lays one out: on its side, the shape and body of the real one.
        const Ref<Body3D> body =
            Spawn(fmt::format(R"({{position: [{}, 0.3, {}], rotation: [180, 0, -90], components: {{
                CapsuleCollider: {{radius: 0.12, height: 0.5, center: [0, 0.25, 0]}},
                Body3D: {{mass: 3, drag: 0.7, angularDrag: 3}}}}}})",
                              start.x + 0.2, start.z + 0.3))
                ->GetComponent<Body3D>();
        RunFor(3);
        // The first three seconds cover the fall from a height of 0.3 and the settling. Comparing
        // positions five seconds apart then also catches a slow roll that a few frames would not
        // show.
        const Vector3 settled = body->GetPosition();
        RunFor(5);
        EXPECT_LT(Vector3::Distance(body->GetPosition(), settled), 0.01f) << name;
        Destroy(body->GetObject());
        // Destroying the parent takes the room with it, and the frames that follow let the removal
        // finish before the next room loads.
        Destroy(room->GetParent());
        RunFrames();
    }
}

}
}
