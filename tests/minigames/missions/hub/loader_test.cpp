#include "minigames/missions/hub/scene_loader.h"
#include "support/engine_test.h"

namespace Dudu::Vantrix {
namespace {

using testing::Contains;

class MissionLoaderTest : public EngineTest {
protected:
    MissionLoaderTest() {
        AddContent("mission_room.scene.yaml", "name: Mission Room\nobjects: [{name: GameManager}]");
    }
};

TEST_F(MissionLoaderTest, AGameSceneLoadsByTheLastPartOfItsPath) {
    // The caller's component outlives the load, as the loader does.
    const Ref<Behaviour> host = Spawn<Behaviour>();
    Scenes::Keep(host->GetObject());
    const Ref<SceneObject> loader = Spawn("from: minigames/missions/hub/scene_loader");
    Scenes::Keep(loader);
    int calls = 0;
    host->StartRoutine(
        ClueSceneLoader::LoadScene("Scenes/Vantrix/Mission Room", {Forever, [&] { ++calls; }}));
    EXPECT_TRUE(RunUntil([&] { return calls > 0; }));
    EXPECT_EQ(Scenes::GetActive()->GetName(), "Mission Room");
    EXPECT_TRUE(loader) << "the loader outlives the load";
    RunFrames(3);
    EXPECT_EQ(calls, 1);

    host->StartRoutine(
        ClueSceneLoader::LoadScene("Scenes\\Vantrix\\Nowhere", {Forever, [&] { ++calls; }}));
    RunFrames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(m_Log.TakeErrors(),
                Contains(testing::HasSubstr("The scene \"Nowhere\" cannot be loaded")));
}

TEST_F(MissionLoaderTest, PathsTakeTheirNamesAndTheSpinnerTurns) {
    EXPECT_EQ(ResourcePathNames::Format(ResourcePathNames::BRANCH_ICON_HUD_FILE_PATH, "Pellion"),
              "Vantrix\\Branches\\PellionFamilyBranchHudIcon");
    EXPECT_EQ(SceneNames::FileName(SceneNames::ForGame(GameType::MINE_DIVE)),
              "QVRX_GAM_CHUN_MinediveScene");
    EXPECT_EQ(SceneNames::ForGame(GameType::NONE), "");

    const Ref<SceneObject> message = Spawn("from: minigames/missions/shared/loading_message");
    const Ref<SceneObject> spinner = message->GetComponent<LoadngMessage>()->spinnerTransform;
    RunFor(0.5);
    EXPECT_NEAR(spinner->GetLocalEulerAngles().z, 360 - 75, 3);
}

}
}
