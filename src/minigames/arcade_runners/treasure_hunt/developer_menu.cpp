/*
 * Fills the config menu with two options bound to methods of this class. Each handler closes the
 * menu by destroying its object once its work is under way.
 */
#include "minigames/arcade_runners/treasure_hunt/developer_menu.h"

#include "minigames/arcade_runners/treasure_hunt/coordinator.h"
#include "minigames/arcade_runners/treasure_hunt/frame.h"

LUM_DESCRIBE(ArcadeRunners::TreasureHunt::TreasureHuntConfigMenu, Dudu::MinigameConfigMenu,
             Methods(NewRun, ShowEndScreen))
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::TreasureHuntTestHud, Dudu::MinigameTestHud)

namespace ArcadeRunners::TreasureHunt {

void TreasureHuntConfigMenu::OnCreate() {
    AddOption(NewRunOption, {this, &TreasureHuntConfigMenu::NewRun});
    AddOption(EndScreenOption, {this, &TreasureHuntConfigMenu::ShowEndScreen});
}

void TreasureHuntConfigMenu::NewRun() {
    if (const Ref<Minigames::MiniGameBase> game = Minigames::MiniGameBase::Instance())
        game->StartGame();
    Destroy(GetObject());
}

void TreasureHuntConfigMenu::ShowEndScreen() {
    const Ref<TreasureCoordinator> coordinator = TreasureCoordinator::Find();
    if (!coordinator)
        return;
    // The coordinator carries the action over the scene change, so it is stored before the load.
    // With no coordinator found, nothing loads and the menu stays open.
    coordinator->SetSceneLoadAction("death");
    Scenes::Load(MiniGameController::StartScene, SceneMode::Single);
    Destroy(GetObject());
}

}
