/*
 * Checks the menu from which a developer starts a chosen room at a chosen difficulty or wipes the
 * stored player records. The fixture sets up a game manager on the real game data, gives it a
 * canvas and a parent for rooms, and creates the menu under that canvas. A choice writes the level
 * and difficulty into the manager and starts a load, which the tests stop again, since they look
 * only at what was asked for.
 */
#include "minigames/brinkwell/fire_rescue/developer_menu.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/framework/menus/buttons.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Brinkwell::FireRescue {
namespace {

using enum DifficultyOption;

/// The manager on the real data, with what a load needs, and the config menu made over it.
class DeveloperMenuTest : public EngineTest {
protected:
    // As a member it is built before the constructor body spawns the manager and outlives the test
    // body, so it is in place for each read and write of the records.
    OwnSave m_Save{"profile"};

    DeveloperMenuTest() {
        manager = Spawn("{name: Manager, components: {Brinkwell.FireRescue.FireRescueGameManager: "
                        "{gameData: minigames/brinkwell/fire_rescue/game_data, BlackFaderTemplate: "
                        "minigames/framework/black_fader}}}")
                      ->GetComponent<FireRescueGameManager>();
        // Both parents are set before the first frame runs, and the menu is made only after that
        // frame, when the manager has started.
        manager->canvasTransform = Spawn("{name: Canvas, rect: fill, components: {Canvas: {}}}");
        manager->environmentTransform = Spawn("{name: Rooms}");
        RunFrames(1);
        menu = Instantiate(
                   Assets::Load<Template>("minigames/brinkwell/fire_rescue/developer/config_menu"),
                   manager->canvasTransform)
                   ->GetComponent<FireRescueConfigMenu>();
    }

    std::vector<Ref<Dudu::LabelButton>> Options() const {
        return menu->containerTransform->GetComponentsInChildren<Dudu::LabelButton>();
    }

    Ref<FireRescueGameManager> manager;
    Ref<FireRescueConfigMenu> menu;
};

TEST_F(DeveloperMenuTest, EveryEnabledRoomIsOfferedAtEveryDifficultyTheDrillByItsNameAlone) {
    // One button for each pair of difficulty and enabled room: three difficulties and five rooms,
    // for instance, would give fifteen.
    const size_t expected =
        manager->gameData->difficultySettings.size() * manager->gameData->GetEnabledLevels().size();
    ASSERT_EQ(Options().size(), expected);
    const FireRescueLevelData& drill = manager->gameData->GetTutorialLevel();
    const FireRescueLevelData& first = manager->gameData->GetLevel(0);
    const FireRescueLevelDifficultySettingData& hard =
        manager->gameData->GetLevelDifficultySetting(HARD);
    EXPECT_EQ(FireRescueConfigMenu::OptionLabel(hard, drill), drill.name);
    EXPECT_EQ(FireRescueConfigMenu::OptionLabel(hard, first), "Hard " + first.name);
}

TEST_F(DeveloperMenuTest, ARoomStartsAtOnceAtItsDifficultyAndTheDrillKeepsTheDifficulty) {
    // Set to something other than the difficulty passed to Choose, so that an overwrite by the
    // drill would show.
    manager->currentDifficulty = MEDIUM;
    const FireRescueLevelDifficultySettingData& hard =
        manager->gameData->GetLevelDifficultySetting(HARD);
    menu->Choose(hard, manager->gameData->GetTutorialLevel());
    EXPECT_EQ(manager->currentDifficulty, MEDIUM) << "the drill has no difficulty of its own";
    // The drill is marked by level -1, while ordinary rooms use their index, as the 2 further down
    // shows.
    EXPECT_EQ(manager->currentLevel, -1);
    EXPECT_EQ(manager->menuOptions, 0) << "no title and no menus";
    EXPECT_TRUE(manager->IsLoadingEnvironment());
    // Stopped before the frame runs, so the load does not go on into the second choice.
    manager->StopLoadingEnvironment();
    RunFrames(1);
    EXPECT_FALSE(menu) << "the menu goes";

    // A choice destroys the menu it was made on, so the second one needs a new menu.
    const auto again =
        Instantiate(Assets::Load<Template>("minigames/brinkwell/fire_rescue/developer/config_menu"),
                    manager->canvasTransform)
            ->GetComponent<FireRescueConfigMenu>();
    again->Choose(hard, manager->gameData->GetLevel(2));
    EXPECT_EQ(manager->currentDifficulty, HARD);
    EXPECT_EQ(manager->currentLevel, 2);
    manager->StopLoadingEnvironment();
    m_Log.TakeErrors();
}

TEST_F(DeveloperMenuTest, AResetLeavesFreshRecordsOfEasyAndTheFirstRoomWithTheDrillToDo) {
    // Each value checked below is first moved away from its fresh state: drill done, hard
    // difficulty, room 3 and one passed result. Without this the checks would pass even if the
    // reset did nothing.
    FireRescueBrinkwellUtil::SaveTutorialComplete(GameType::FIRE_RESCUE);
    FireRescuePlayerData player = FireRescueUtils::GetPlayer();
    player.selectedDifficulty = HARD;
    player.selectedLevelId = 3;
    player.GetOrAddLevelResult(0, 2, HARD).hasPassed = true;
    FireRescueUtils::SavePlayer(player);

    menu->OnEventResetPlayerDataPress();
    const FireRescuePlayerData fresh = FireRescueUtils::GetPlayer();
    // Asked separately, because fresh values alone do not show that a record was stored.
    EXPECT_TRUE(FireRescueUtils::HasPlayer()) << "a fresh record is stored";
    EXPECT_EQ(fresh.selectedDifficulty, EASY);
    EXPECT_EQ(fresh.selectedLevelId, 0);
    EXPECT_TRUE(fresh.levelResults.empty());
    EXPECT_FALSE(FireRescueBrinkwellUtil::IsTutorialComplete(FireRescueBrinkwellUtil::GetPlayer(),
                                                             GameType::FIRE_RESCUE));
}

}
}
