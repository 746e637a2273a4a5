#include "core/save/vyx_prefs.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/missions/hub/hub_developer.h"
#include "minigames/missions/hub/menu_manager.h"
#include "minigames/missions/hub/vantrix_minigame.h"
#include "minigames/missions/laser/laser_developer.h"
#include "minigames/missions/laser/laser_states.h"
#include "support/engine_test.h"

namespace Dudu::Vantrix {
namespace {

class DeveloperToolsTest : public EngineTest {
protected:
    DeveloperToolsTest() { vyxSaveParser::CreateSave("test"); }
};

TEST_F(DeveloperToolsTest, AGameSceneOpenedAloneShowsItsToolsAndStartsAnyLevelAtOnce) {
    Scenes::LoadNow("QVRX_GAM_CHUN_MissionLaserScene");
    RunFrames(2);
    const Ref<MissionLaser::MissionLaserTestHud> tools =
        FindComponent<MissionLaser::MissionLaserTestHud>(Search::WithInactive);
    ASSERT_TRUE(tools);
    EXPECT_TRUE(tools->GetObject()->IsActive());
    tools->OnEventConfigPressed();
    RunFrames(1);
    const auto rows = FindComponents<LabelButton>();
    const auto third = std::ranges::find_if(rows, [](const Ref<LabelButton>& row) {
        return row->labelTextField->GetText() == "Challenge 3";
    });
    ASSERT_NE(third, rows.end()) << "the challenges are listed by name";
    (*third)->onClicked();
    const auto game = MissionLaser::MissionLaserGameManager::Instance();
    EXPECT_TRUE(RunUntil([game] {
        return bool(game->GetState().As<MissionLaser::MissionLaserActiveState>());
    })) << "a locked level starts too";
    EXPECT_EQ(game->levelData.name, "Challenge 3");
    EXPECT_FALSE(FindComponent<MissionLaser::MissionLaserConfigMenu>());
}

TEST_F(DeveloperToolsTest, AGameSceneThatTheHubLoadedHidesItsTools) {
    Spawn(
        "components: {Dudu.Vantrix.VantrixMenuManager: {gameData: minigames/missions/hub/vantrix_data}}");
    const Ref<SceneObject> tools =
        Spawn("from: minigames/missions/shared/developer/laser_test_hud");
    RunFrames(1);
    EXPECT_FALSE(tools->IsActiveSelf());
}

TEST_F(DeveloperToolsTest, AllCluesCollectedLeavesEveryClueOfAGameInTheAssetsOrder) {
    const Ref<SceneObject> hub = Spawn(
        "components: {Dudu.Vantrix.VantrixMenuManager: {gameData: minigames/missions/hub/vantrix_data}}");
    PlayerGameData& player = VantrixPlayerUtil::GetPlayer();
    player.AddClue("Not A Clue");
    const Ref<SceneObject> menu =
        Spawn("from: minigames/missions/shared/developer/hub_config_menu");
    menu->GetComponent<VantrixConfigMenu>()->OnEventAllCluesCollectedPressed();
    const auto data = hub->GetComponent<VantrixMenuManager>()->gameData;
    ASSERT_EQ(player.clues.size(), data->clues.size());
    for (size_t index = 0; index < data->clues.size(); ++index)
        EXPECT_EQ(player.clues[index], data->clues[index].name);
}

}
}
