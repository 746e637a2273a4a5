/*
 * Follows a game's scene from its path to its callback, and the hub's recovery when that scene
 * cannot give it a game. The first fixture runs the loader alone with a small scene added as
 * content. The second starts the hub's real scene with a trained player and puts faulty text in
 * place of a game's scene; its two subclasses differ only in that text. An unreadable scene leaves
 * the hub where it was, while a readable one without a game brings the hub's scene back with a new
 * manager.
 */
#include "core/save/vyx_prefs.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/missions/hub/clue_hunt_menu.h"
#include "minigames/missions/hub/menu_manager.h"
#include "minigames/missions/hub/scene_loader.h"
#include "minigames/missions/hub/vantrix_minigame.h"
#include "minigames/missions/shared/vantrix_game_manager.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Dudu::Vantrix {
namespace {

using testing::Contains;
using testing::HasSubstr;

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
    // The routine belongs to the host, so both the host and the loader are kept through the change
    // of scene for the callback to be reached.
    host->StartRoutine(
        ClueSceneLoader::LoadScene("Scenes/Vantrix/Mission Room", {Forever, [&] { ++calls; }}));
    EXPECT_TRUE(RunUntil([&] { return calls > 0; }));
    EXPECT_EQ(Scenes::GetActive()->GetName(), "Mission Room");
    EXPECT_TRUE(loader) << "the loader outlives the load";
    // Three more frames would show a second call of the same callback.
    RunFrames(3);
    EXPECT_EQ(calls, 1);

    // Backslashes part the path as slashes do, so the error names only Nowhere. The count stays at
    // 1 because a failed load does not run the callback.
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
    // GameType::NONE has no scene and gives an empty name instead of throwing.
    EXPECT_EQ(SceneNames::ForGame(GameType::NONE), "");

    const Ref<SceneObject> message = Spawn("from: minigames/missions/shared/loading_message");
    const Ref<SceneObject> spinner = message->GetComponent<LoadngMessage>()->spinnerTransform;
    RunFor(0.5);
    // Euler angles read from 0 to 360, so 75 degrees of backward turn shows as 285. That is 150
    // degrees a second for half a second.
    EXPECT_NEAR(spinner->GetLocalEulerAngles().z, 360 - 75, 3);
}

constexpr std::string_view HubScene = "QVRX_GAM_CHUN_MainMenu";
const std::string CodebreakSceneFile =
    "minigames/missions/codebreak/QVRX_GAM_CHUN_CodebreakScene.scene.yaml";

/// The hub's own scene, at the clue hunt of a player who has trained, with a game's scene in its
/// content that fails to give the hub a game.
class HubFailedLoadTest : public EngineTest {
protected:
    // As a member it is built before the constructor's body, so all that the hub loads or saves
    // there goes to the test's own save.
    OwnSave m_Save{"test"};

    explicit HubFailedLoadTest(std::string_view gameScene) {
        // The content must be in place before StartCodeBreak, since the game's scene is read only
        // when it is loaded.
        AddContent(CodebreakSceneFile, gameScene);
        AddContent("elsewhere.scene.yaml", "name: Elsewhere\nobjects: [{name: Ground}]");
        Scenes::LoadNow(HubScene);
        PlayerGameData& player = VantrixPlayerUtil::GetPlayer();
        player.SetStoryPlayed(StoryNames::INTRO);
        player.SetStoryPlayed(StoryNames::TRAINING_COMPLETE);
        for (const GameType game : AllGameTypes)
            player.SetTrainingComplete(game);
        player.SetMissionLastPlayedTimeAsAvailable();
        VantrixPlayerUtil::GetHub()->LoadGame(
            Minigames::MinigameInputData(Minigames::MiniGameManager::GetMinigameSaveID()));
        // This is an EXPECT because gtest's fatal assertions return from the function, which a
        // constructor cannot do with a value.
        EXPECT_TRUE(RunUntil([] { return bool(FindComponent<ClueHuntMenu>()); }));
        RunFor(1);
        m_Menu = VantrixMenuManager::Instance();
    }

    /// As a challenge's button does: the clue hunt leaves, and the game's scene loads.
    void StartCodeBreak() {
        FindComponent<ClueHuntMenu>()->AnimateOut(0);
        // The callback would set the level on the game's manager, but neither subclass's scene
        // holds one.
        m_Menu->LoadGameScene(GameType::CODE_BREAK,
                              [](Ref<VantrixMiniGameBaseManager> game) { game->SetLevel(1, 0); });
    }

    // This reference turns false once its manager is destroyed, which is how the tests tell the
    // first hub from one loaded later.
    Ref<VantrixMenuManager> m_Menu;
};

class HubUnreadableGameTest : public HubFailedLoadTest {
protected:
    // The list and the object are never closed, so the text cannot be parsed and no scene comes of
    // it.
    HubUnreadableGameTest()
        : HubFailedLoadTest("name: QVRX_GAM_CHUN_CodebreakScene\nobjects: [{name: Cut off") {}
};

TEST_F(HubUnreadableGameTest, TheHubOpensItsMenuAgainAndStillLeavesWithItsScene) {
    StartCodeBreak();
    RunFor(1);
    EXPECT_THAT(m_Log.TakeErrors(), Contains(HasSubstr("cannot be loaded")));
    EXPECT_EQ(FindComponents<ClueHuntMenu>().size(), 1U) << "the clue hunt is back, once";
    EXPECT_EQ(FindComponents<ClueSceneLoader>().size(), 0U);
    ASSERT_TRUE(m_Menu);
    // The manager has to belong to the hub's scene again. Were it still kept across scenes, it
    // would live on after the load of Elsewhere below.
    EXPECT_EQ(m_Menu->GetObject()->GetScene(), Scenes::Find(HubScene));

    Scenes::LoadNow("Elsewhere");
    RunFrames(2);
    EXPECT_FALSE(m_Menu) << "nothing of the hub outlives its scene";
}

class HubGamelessSceneTest : public HubFailedLoadTest {
protected:
    // This text parses, so the scene does load and takes the hub's place, but no object in it is
    // named GameManager.
    HubGamelessSceneTest()
        : HubFailedLoadTest("name: QVRX_GAM_CHUN_CodebreakScene\nobjects: [{name: Not A Game}]") {}
};

TEST_F(HubGamelessSceneTest, TheHubsSceneComesBackWithOneManagerAndItsMenu) {
    StartCodeBreak();
    // The first manager must be gone before the rest counts; otherwise the hub that was there
    // before the load could meet the condition at once.
    EXPECT_TRUE(RunUntil([this] {
        return !m_Menu && Scenes::GetActive()->GetName() == HubScene &&
               FindComponent<ClueHuntMenu>();
    }));
    RunFor(1);
    EXPECT_THAT(m_Log.TakeErrors(), Contains(HasSubstr("has no GameManager")));
    EXPECT_EQ(FindComponents<VantrixMenuManager>().size(), 1U);
    EXPECT_EQ(FindComponents<ClueSceneLoader>().size(), 0U);
    EXPECT_TRUE(VantrixPlayerUtil::GetPlayer().IsTrainingComplete()) << "the record stays";
}

}
}
