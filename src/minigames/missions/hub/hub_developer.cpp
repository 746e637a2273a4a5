#include "minigames/missions/hub/hub_developer.h"

#include "minigames/missions/hub/menu_manager.h"
#include "minigames/missions/hub/vantrix_minigame.h"

LUM_DESCRIBE(Dudu::Vantrix::ClueMainMenuTestHud, Dudu::MinigameTestHud,
             Methods(OnEventConfigPressed))
LUM_DESCRIBE(Dudu::Vantrix::VantrixConfigMenu, Engine::Behaviour,
             Methods(OnEventToggleConfigVisiblePressed, OnEventClearDataPressed,
                     OnEventSetMissionReadyPressed, OnEventAllCluesCollectedPressed,
                     OnEventClosePress))

namespace Dudu::Vantrix {

void ClueMainMenuTestHud::OnEventConfigPressed() {
    Instantiate(ConfigMenuTemplate, GetObject());
}

void VantrixConfigMenu::OnEventToggleConfigVisiblePressed() {
    if (const Ref<MinigameTestHud> hud = FindComponent<MinigameTestHud>())
        hud->ToggleVisible();
}

void VantrixConfigMenu::OnEventClearDataPressed() {
    VantrixPlayerUtil::ClearPlayer();
    if (Scenes::Exists(MenuSceneName))
        Scenes::Load(std::string(MenuSceneName));
}

void VantrixConfigMenu::OnEventSetMissionReadyPressed() {
    PlayerGameData& player = VantrixPlayerUtil::GetPlayer();
    player.SetMissionLastPlayedTimeAsAvailable();
    VantrixPlayerUtil::SavePlayer(player);
    if (VantrixMenuManager::IsAvailable())
        VantrixMenuManager::Instance()->onPlayerMissionTimeChanged();
    Destroy(GetObject());
}

void VantrixConfigMenu::OnEventAllCluesCollectedPressed() {
    PlayerGameData& player = VantrixPlayerUtil::GetPlayer();
    player.ClearClues();
    if (VantrixMenuManager::IsAvailable()) {
        const Ref<VantrixMenuManager> menu = VantrixMenuManager::Instance();
        for (const VantrixInfoData& clue : menu->gameData->clues) {
            if (clue.gameType != GameType::NONE && clue.name != ClueNameConstants::NONE)
                player.AddClue(clue.name);
        }
        VantrixPlayerUtil::SavePlayer(player);
        menu->onCluesCollectedChanged();
    }
    Destroy(GetObject());
}

}
