/*
 * Runs the developer tools in the real race scene: opens the race list, resets the player's data
 * and starts a race from its row. A rider other than the default is saved first, so that the reset
 * has something to undo.
 */
#include "engine/ui/text/text.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/vornash/vehicle_chase/developer_menu.h"
#include "minigames/vornash/vehicle_chase/game_manager.h"
#include "support/engine_test.h"

namespace Vornash::ZoboRacers {
namespace {

class DeveloperToolsTest : public EngineTest {};

TEST_F(DeveloperToolsTest, TheRaceListStartsAnyRaceAndTheResetForgetsTheRider) {
    Scenes::LoadNow("MiniGames/RudoZadaVarod/Scenes/Vornash/VRNA_GAM_ZOBO_ZoboRacers Scene");
    RunFrames(2);
    // The tools are switched off in the scene until the test shows them, so the search has to
    // include inactive objects.
    const Ref<ZoboRacersTestHud> tools = FindComponent<ZoboRacersTestHud>(Search::WithInactive);
    ASSERT_TRUE(tools);
    ZoboRacersPlayerGameData player = ZoboRacersUtils::GetPlayer();
    player.preferredCharacter = CharacterType::QUENNA;
    ZoboRacersUtils::SavePlayer(player);

    tools->GetObject()->SetActive(true);
    tools->OnEventConfigPressed();
    RunFrames(1);
    const auto rows = FindComponents<Dudu::LabelButton>(Search::WithInactive);
    // The search returns every label button in the scene, and one may have no text field, hence
    // the check before reading it.
    const auto last = std::ranges::find_if(rows, [](const Ref<Dudu::LabelButton>& row) {
        return row->labelTextField && row->labelTextField->GetText() == "The Big Chase";
    });
    ASSERT_NE(last, rows.end()) << "the races are listed by name";
    const auto menu = FindComponent<ZoboRacersConfigMenu>(Search::WithInactive);
    menu->OnEventResetPlayerDataPress();
    EXPECT_EQ(ZoboRacersUtils::GetPlayer().preferredCharacter, CharacterType::BRISTLECAP)
        << "as on a fresh device";
    (*last)->onClicked();
    const auto game = ZoboRacersGameManager::Instance();
    // The race does not start within the click, so the test waits up to ten seconds for the
    // manager to take on the chosen level's data.
    EXPECT_TRUE(RunUntil([game] { return game->levelData.name == "The Big Chase"; }, 10))
        << "a locked race starts too";
    RunFrames();
    EXPECT_FALSE(FindComponent<ZoboRacersConfigMenu>(Search::WithInactive));
}

}
}
