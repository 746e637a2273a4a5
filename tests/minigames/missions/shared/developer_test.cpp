/*
 * Exercises the developer tools of the hub and the three mission games: starting a level from a
 * list, showing result panels, trying the submarine's clock and drag view, and collecting all
 * clues. The tests call the menus' event handlers directly, as a button press would, then run
 * frames until the effect can be seen. Menus are mostly spawned fresh from their templates, so
 * effects that outlast a menu have to be found in the scene. Two tests load no scene and spawn a
 * menu manager to play the hub's part.
 */
#include "core/save/vyx_prefs.h"
#include "engine/input/input_feed.h"
#include "engine/runtime/application.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/missions/codebreak/codebreak_game_manager.h"
#include "minigames/missions/hub/hub_developer.h"
#include "minigames/missions/hub/menu_manager.h"
#include "minigames/missions/hub/vantrix_minigame.h"
#include "minigames/missions/laser/laser_developer.h"
#include "minigames/missions/laser/laser_states.h"
#include "minigames/missions/shared/result_panels.h"
#include "minigames/missions/submarine/submarine_developer.h"
#include "minigames/missions/submarine/submarine_game_manager.h"
#include "minigames/missions/submarine/submarine_messages.h"
#include "minigames/missions/submarine/submarine_world.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Dudu::Vantrix {
namespace {

// Loads nothing itself, so each test decides between a whole game scene and a few spawned objects.
class DeveloperToolsTest : public EngineTest {
protected:
    OwnSave m_Save{"test"};
};

TEST_F(DeveloperToolsTest, AGameSceneOpenedAloneShowsItsToolsAndStartsAnyLevelAtOnce) {
    Scenes::LoadNow("QVRX_GAM_CHUN_MissionLaserScene");
    RunFrames(2);
    // Inactive objects are included so that hidden tools are still found, and the check for being
    // active then tells hidden from absent.
    const Ref<MissionLaser::MissionLaserTestHud> tools =
        FindComponent<MissionLaser::MissionLaserTestHud>(Search::WithInactive);
    ASSERT_TRUE(tools);
    EXPECT_TRUE(tools->GetObject()->IsActive());
    tools->OnEventConfigPressed();
    RunFrames(1);
    const auto rows = FindComponents<LabelButton>();
    // The button is found by its label, so the test does not depend on its place in the list.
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
    // The menu has to be gone once the level runs, though nothing here closed it by hand.
    EXPECT_FALSE(FindComponent<MissionLaser::MissionLaserConfigMenu>());
}

/// Each game's passed and failed panel as its developer menu shows it over the running level.
TEST_F(DeveloperToolsTest, EachGamesOwnResultPanelsShowTheLevelAsItStandsAndGoByEitherButton) {
    struct Case {
        const char* scene;
        const char* menu;
        bool passed;
        const char* title;
    };
    const Case cases[] = {
        {"QVRX_GAM_CHUN_MinediveScene", "minedive_config_menu", true, "Beacon found!"},
        {"QVRX_GAM_CHUN_MinediveScene", "minedive_config_menu", false, "Out of lives!"},
        {"QVRX_GAM_CHUN_CodebreakScene", "codebreak_config_menu", true, "Code cracked!"},
        {"QVRX_GAM_CHUN_CodebreakScene", "codebreak_config_menu", false, "Out of tries!"},
        {"QVRX_GAM_CHUN_MissionLaserScene", "laser_config_menu", true, "Files uploaded!"},
        {"QVRX_GAM_CHUN_MissionLaserScene", "laser_config_menu", false, "Out of lives!"},
    };
    for (const Case& c : cases) {
        Scenes::LoadNow(c.scene);
        RunFrames(2);
        // Instance() gives a manager just when that game's scene is loaded, so the cases of the
        // other games skip this. One letter of four is the 25% looked for below.
        if (const auto codebreak = Codebreak::CodebreakGameManager::Instance()) {
            codebreak->levelData = codebreak->gameData->areas.at(1).levels.at(0);
            codebreak->sessionData.filledLetterCount = 1;
            codebreak->sessionData.letterFillTotal = 4;
        }
        if (const auto minedive = Minedive::MinediveGameManager::Instance())
            minedive->sessionData.executeCount = 7;
        // The menu is fetched by its shared base type, so the same two handlers serve all three
        // games.
        const auto menu = Spawn(fmt::format("from: minigames/missions/shared/developer/{}", c.menu))
                              ->GetComponent<MissionGameConfigMenu>();
        if (c.passed)
            menu->OnEventShowPassedResultPress();
        else
            menu->OnEventShowFailedResultPress();
        RunFor(1.2);
        const Ref<MissionResultMessage> panel = FindComponent<MissionResultMessage>();
        ASSERT_TRUE(panel) << c.title;
        // A Ref turns false once its object is destroyed, so the held menu can be tested without a
        // new search. The panel is tested the same way after its button.
        EXPECT_FALSE(menu) << "the menu makes way for it";
        // Looks for an active text that matches in full, so "7" is not found inside a longer
        // number.
        const auto shows = [](std::string_view words) {
            const auto texts = FindComponents<Text>();
            return std::ranges::any_of(texts, [words](const Ref<Text>& text) {
                return text->GetObject()->IsActive() && text->GetText() == words;
            });
        };
        EXPECT_TRUE(shows(c.title)) << c.title;
        if (std::string_view(c.scene).find("Minedive") != std::string_view::npos)
            EXPECT_TRUE(shows("7")) << "the executions of the level";
        if (std::string_view(c.scene).find("Codebreak") != std::string_view::npos)
            EXPECT_TRUE(shows("25%")) << "the part of the code filled in";
        // Six tenths of a second are enough for the panel to close, and it must be gone before the
        // next case loads its scene and searches for a panel again.
        panel->OnEventPlayAgainPress();
        RunFor(0.6);
        EXPECT_FALSE(panel) << c.title;
    }
}

TEST_F(DeveloperToolsTest, TheSubmarinesMenuShowsAClockWithATimePenaltyCountedOffIt) {
    Scenes::LoadNow("QVRX_GAM_CHUN_MinediveScene");
    RunFrames(2);
    // Spawns a new menu at each call, so the second press comes from a menu that knows nothing of
    // the first.
    const auto menu = [] {
        return Spawn("from: minigames/missions/shared/developer/minedive_config_menu")
            ->GetComponent<Minedive::MinediveConfigMenu>();
    };
    menu()->OnEventTryClockPress();
    RunFor(0.7);
    const Ref<Minedive::MinediveClock> clock = FindComponent<Minedive::MinediveClock>();
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->minutesTextField->GetText(), "01");
    EXPECT_EQ(clock->seccondsTextField->GetText(), "15");
    // The penalty's text is made as a child of this container, which is why an empty container
    // later shows that it has gone.
    const auto penalty = clock->infoContainerTransform->GetComponentInChildren<Text>();
    ASSERT_TRUE(penalty);
    EXPECT_EQ(penalty->GetText(), "-5s");
    // The second press must reuse the clock on screen. The held reference therefore still points
    // at the right clock when the penalty is checked after 3.2 seconds.
    menu()->OnEventTryClockPress();
    RunFrames(1);
    EXPECT_EQ(FindComponents<Minedive::MinediveClock>().size(), 1u) << "one clock, a fresh penalty";
    RunFor(3.2);
    EXPECT_TRUE(clock->infoContainerTransform->GetChildren().empty())
        << "the penalty fades and goes";
}

TEST_F(DeveloperToolsTest, TheSubmarinesMenuLetsADragPanTheWorldAndPutsItBackAfter) {
    Scenes::LoadNow("QVRX_GAM_CHUN_MinediveScene");
    RunFrames(2);
    // Works as a switch: the first press adds the drag view, and the next one removes it and puts
    // the world back. Since each press uses a new menu, the state cannot be kept in the menu.
    const auto press = [] {
        Spawn("from: minigames/missions/shared/developer/minedive_config_menu")
            ->GetComponent<Minedive::MinediveConfigMenu>()
            ->OnEventDragScenePress();
        RunFrames(1);
    };
    const Ref<SceneObject> world = FindObject("/Environment");
    const Vector3 start = world->GetPosition();
    const Vector2 middle = Screen::GetSize() * 0.5f;
    // Moves in ten steps with a frame after each, so the input is seen as a drag and not one jump.
    // It ends 400 to the right and 160 up from the middle, then leaves a second for the world to
    // settle.
    const auto drag = [&] {
        InputFeed::MoveMouse(middle);
        InputFeed::PressMouse();
        RunFrames(1);
        for (int step = 1; step <= 10; ++step) {
            InputFeed::MoveMouse(middle + Vector2{40.0f * step, 16.0f * step});
            RunFrames(1);
        }
        InputFeed::ReleaseMouse();
        RunFor(1);
    };
    // The same drag is made first without the view, so the later movement can be put down to the
    // view alone.
    drag();
    EXPECT_EQ(world->GetPosition(), start) << "without the drag view a drag moves nothing";
    press();
    ASSERT_TRUE(FindComponent<Minedive::MinediveSceneScrollableView>());
    drag();
    const Vector3 panned = world->GetPosition();
    EXPECT_GT(panned.x, start.x + 0.5f) << "the world follows the pointer to the right";
    EXPECT_GT(panned.y, start.y + 0.1f) << "and up";
    press();
    EXPECT_FALSE(FindComponent<Minedive::MinediveSceneScrollableView>());
    EXPECT_EQ(world->GetPosition(), start);
}

TEST_F(DeveloperToolsTest, AGameSceneThatTheHubLoadedHidesItsTools) {
    // The menu manager stands in for a loaded hub and must exist before the tools are spawned, as
    // they look for it when they start.
    Spawn(
        "components: {Dudu.Vantrix.VantrixMenuManager: {gameData: minigames/missions/hub/vantrix_data}}");
    const Ref<SceneObject> tools =
        Spawn("from: minigames/missions/shared/developer/laser_test_hud");
    RunFrames(1);
    // Reads the object's own switch, so a hidden parent could not make this pass.
    EXPECT_FALSE(tools->IsActiveSelf());
}

TEST_F(DeveloperToolsTest, AllCluesCollectedLeavesEveryClueOfAGameInTheAssetsOrder) {
    const Ref<SceneObject> hub = Spawn(
        "components: {Dudu.Vantrix.VantrixMenuManager: {gameData: minigames/missions/hub/vantrix_data}}");
    PlayerGameData& player = VantrixPlayerUtil::GetPlayer();
    // A name that is not in the asset, added first. The equal sizes and the name by name
    // comparison below hold only if the press removes it and follows the asset's order.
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
