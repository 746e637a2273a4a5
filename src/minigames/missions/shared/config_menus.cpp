/*
 * Gives developers a shortcut into a mission game's levels and endings. The menu lists what the
 * concrete game returns from Areas, and its buttons load a level, end the running one or show a
 * result panel through the game manager. It then destroys its own object.
 */
#include "minigames/missions/shared/config_menus.h"

#include "minigames/framework/messages/result_messages.h"
#include "minigames/missions/hub/menu_manager.h"
#include "minigames/missions/shared/vantrix_game_manager.h"

LUM_DESCRIBE(Dudu::Vantrix::MissionGameTestHud, Dudu::MinigameTestHud)
LUM_DESCRIBE(Dudu::Vantrix::MissionGameConfigMenu, Dudu::MinigameConfigMenu,
             Methods(OnEventLevelCompletedPress, OnEventLevelFailedPress,
                     OnEventShowPassedResultPress, OnEventShowFailedResultPress))

namespace Dudu::Vantrix {

void MissionGameTestHud::OnCreate() {
    if (VantrixMenuManager::IsAvailable())
        GetObject()->SetActive(false);
    configButton->SetAlpha(isVisible ? 1 : 0);
}

void MissionGameConfigMenu::OnCreate() {
    if (!Game())
        return;
    for (const Area& area : Areas()) {
        AddTitle(area.name);
        // The area list is a temporary that ends with the loop, so the action copies both ids
        // instead of referring to them.
        for (const auto& [id, name] : area.levels)
            AddOption(name, {this, [this, area = area.id, id] { Select(area, id); }});
    }
}

void MissionGameConfigMenu::Select(int area, int level) {
    const Ref<VantrixMiniGameBaseManager> game = Game();
    game->SetLevel(area, level);
    // Works once: it starts the loaded level and then empties itself, so a later load isn't
    // started by it.
    game->LoadGameAction = {game, [game] {
                                game->DoStartGame();
                                game->LoadGameAction = {};
                            }};
    game->DoLoadGame();
    Destroy(GetObject());
}

void MissionGameConfigMenu::OnEventLevelCompletedPress() {
    EndLevel(true);
    Destroy(GetObject());
}

void MissionGameConfigMenu::OnEventLevelFailedPress() {
    EndLevel(false);
    Destroy(GetObject());
}

void MissionGameConfigMenu::ShowResultPanel(bool hasPassed) {
    if (!Game())
        return;
    const Ref<ResultMessage> panel = MakeResultPanel(hasPassed);
    if (!panel)
        return;
    // Bound to the panel, because this menu is destroyed below while the panel stays up waiting
    // for a button.
    const Action<> putAway = {panel, [panel] { panel->AnimateOut(); }};
    panel->onPlayAgainPressed = putAway;
    panel->onMainMenuPressed = putAway;
    panel->AnimateIn();
    Destroy(GetObject());
}

}
