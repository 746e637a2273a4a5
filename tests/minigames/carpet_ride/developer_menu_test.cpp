/*
 * Drives the carpet ride's real scene through the developer's level list and checks which menu
 * follows. The test loads the scene, opens the list with OnEventConfigPressed, clicks its last
 * button and runs frames until one of two menus turns up. The game manager is the state they
 * share: the level is picked from its gameData, and the outcome is read back from its current
 * state, levelData and menu options.
 */
#include "minigames/carpet_ride/character_select.h"
#include "minigames/carpet_ride/developer_menu.h"
#include "minigames/carpet_ride/game_manager.h"
#include "minigames/carpet_ride/game_states.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Tellmoor::MagicCarpetRide {
namespace {

class CarpetDeveloperMenuTest : public EngineTest {};

// The title has been seen, so the level menu would come next: a level chosen here goes to the
// rider's choice at once, and the level menu comes back for the starts after it.
TEST_F(CarpetDeveloperMenuTest, ALevelChosenSkipsTheLevelMenuOnceTheRoomIsIn) {
    const OwnSave save{"profile"};
    Scenes::LoadNow("minigames/carpet_ride/carpet_ride");
    const Ref<MagicCarpetRideGameManager> game = MagicCarpetRideGameManager::Instance();
    ASSERT_TRUE(game);
    // Set before the first frames run, so the start of the game already sees both menus wanted.
    game->menuOptions =
        int(GameMenuOption::GAME_SETTINGS_MENU) | int(GameMenuOption::CHARACTER_SELECT_MENU);
    RunFrames();
    const MagicCarpetRideLevelData& chosenLevel = game->gameData->levels.back();
    const int chosen = chosenLevel.id;
    const Ref<MagicCarpetRideTestHud> tools =
        FindComponent<MagicCarpetRideTestHud>(Search::WithInactive);
    ASSERT_TRUE(tools) << "the scene has the developer's tools";
    tools->GetObject()->SetActive(true);
    tools->OnEventConfigPressed();
    RunFrames();
    const Ref<MagicCarpetRideConfigMenu> menu =
        tools->GetComponentInChildren<MagicCarpetRideConfigMenu>(Search::WithInactive);
    ASSERT_TRUE(menu);
    const std::vector<Ref<Dudu::LabelButton>> options =
        menu->containerTransform->GetComponentsInChildren<Dudu::LabelButton>();
    // The counts have to agree before back() is used: only then does the last button stand for the
    // last level, and back() on an empty list is undefined.
    ASSERT_EQ(options.size(), game->gameData->levels.size()) << "the tutorial's among them";
    ASSERT_EQ(options.back()->labelTextField->GetText(), chosenLevel.name);
    options.back()->onClicked();
    // Waits for either menu, so a wrong turn ends the wait at once and shows up in the two checks
    // that follow, while neither menu coming fails here.
    ASSERT_TRUE(RunUntil(
        [&] {
            return FindComponent<MagicCarpetCharacterSelectMenu>() ||
                   FindComponent<Dudu::LevelSelectMenu>();
        },
        10));
    EXPECT_TRUE(FindComponent<MagicCarpetCharacterSelectMenu>()) << "the rider's choice";
    EXPECT_FALSE(FindComponent<Dudu::LevelSelectMenu>()) << "not the level menu";
    EXPECT_TRUE(game->GetCurrentState().As<MagicCarpetRideGameSettingsState>());
    EXPECT_FALSE(game->IsLoadingEnvironment());
    EXPECT_EQ(game->levelData.id, chosen);
    EXPECT_TRUE(game->HasMenuOption(GameMenuOption::GAME_SETTINGS_MENU)) << "for the next time";
    EXPECT_FALSE(game->OnGameLoad.HasListeners());
    EXPECT_FALSE(menu) << "the list goes";
}

}
}
