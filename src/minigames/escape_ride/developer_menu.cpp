#include "minigames/escape_ride/developer_menu.h"

#include "minigames/escape_ride/game_manager.h"
#include "minigames/framework/menus/buttons.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontConfigMenu, Dudu::MinigameConfigMenu,
             Methods(OnEventResetPlayerDataPress))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontTestHud, Dudu::MinigameTestHud)

namespace Dudu::Gorvane::EscapeQuelmont {

void EscapeQuelmontConfigMenu::OnCreate() {
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    if (!manager || !manager->gameData || !ConfigOptionTemplate)
        return;
    for (const EscapeQuelmontLevelData& level : manager->gameData->levels) {
        AddOption(level.name, {this, [this, id = level.id] { Choose(id); }});
    }
}

void EscapeQuelmontConfigMenu::Choose(int levelId) {
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    if (!manager)
        return;
    manager->SetLevel(0, levelId);
    // The manager's own load leaves the load event to the load state, once the track stands.
    PlayChosenLevel(manager, GAME_SETTINGS_MENU, ChosenLevelStart::FirstLoadCall,
                    Minigames::MinigameInputData(std::string()));
}

void EscapeQuelmontConfigMenu::OnEventResetPlayerDataPress() {
    GorvaneUtil::ClearPlayer();
    EscapeQuelmontUtils::ClearPlayer();
    if (const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance())
        EscapeQuelmontUtils::InvalidatePlayer(*manager->gameData);
}

}
