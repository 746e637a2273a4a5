/*
 * Developer actions that rewrite the player's record, save it where they edit it directly, and
 * then bring the hub up to date by reloading its scene or signalling the menu manager.
 */
#include "minigames/missions/hub/hub_developer.h"

#include "minigames/missions/hub/menu_manager.h"
#include "minigames/missions/hub/vantrix_minigame.h"

LUM_DESCRIBE(Dudu::Vantrix::ClueMainMenuTestHud, Dudu::MinigameTestHud)
LUM_DESCRIBE(Dudu::Vantrix::VantrixConfigMenu, Dudu::MinigameConfigMenu,
             Methods(OnEventClearDataPressed, OnEventSetMissionReadyPressed,
                     OnEventAllCluesCollectedPressed))

namespace Dudu::Vantrix {

void VantrixConfigMenu::OnEventClearDataPressed() {
    // Cleared before the reload, so the menu scene starts from the emptied record.
    VantrixPlayerUtil::ClearPlayer();
    if (Scenes::Exists(MenuSceneName))
        Scenes::Load(std::string(MenuSceneName));
}

void VantrixConfigMenu::OnEventSetMissionReadyPressed() {
    PlayerGameData& player = VantrixPlayerUtil::GetPlayer();
    player.SetMissionLastPlayedTimeAsAvailable();
    VantrixPlayerUtil::SavePlayer(player);
    // The manager may not exist where this menu is open, so its signal is optional.
    if (VantrixMenuManager::IsAvailable())
        VantrixMenuManager::Instance()->onPlayerMissionTimeChanged();
    Destroy(GetObject());
}

void VantrixConfigMenu::OnEventAllCluesCollectedPressed() {
    PlayerGameData& player = VantrixPlayerUtil::GetPlayer();
    // Emptied first, so the record ends up with just the clues listed in the game data.
    player.ClearClues();
    if (VantrixMenuManager::IsAvailable()) {
        const Ref<VantrixMenuManager> menu = VantrixMenuManager::Instance();
        for (const VantrixInfoData& clue : menu->gameData->clues) {
            // The same filter as the collection grid, so placeholders are never awarded.
            if (clue.gameType != GameType::NONE && clue.name != ClueNameConstants::NONE)
                player.AddClue(clue.name);
        }
        VantrixPlayerUtil::SavePlayer(player);
        menu->onCluesCollectedChanged();
    }
    Destroy(GetObject());
}

}
