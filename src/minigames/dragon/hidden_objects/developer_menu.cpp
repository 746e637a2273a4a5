#include "minigames/dragon/hidden_objects/developer_menu.h"

#include "minigames/dragon/hidden_objects/game_manager.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/host/minigame_data.h"

LUM_DESCRIBE(Camouflage::CamouflageConfigMenu, Engine::Behaviour,
             Fields(ConfigOptionTemplate, containerTransform),
             Methods(OnEventToggleConfigVisiblePressed, OnEventResetPlayerDataPress,
                     OnEventClosePress))
LUM_DESCRIBE(Camouflage::CamouflageTestHud, Dudu::MinigameTestHud, Methods(OnEventConfigPressed))

namespace Camouflage {

void CamouflageConfigMenu::OnCreate() {
    const Ref<CamouflageGameManager> manager = CamouflageGameManager::Instance();
    if (!manager)
        return;
    for (const CamouflageLevelData& level : manager->gameData->levels) {
        const auto option =
            Instantiate<Dudu::LabelButton>(ConfigOptionTemplate, containerTransform);
        option->SetLabelText(level.name);
        option->onClicked.Add(this, [this, id = level.id] { Choose(id); });
    }
}

void CamouflageConfigMenu::Choose(int level) {
    const Ref<CamouflageGameManager> manager = CamouflageGameManager::Instance();
    manager->SetLevel(0, level);
    manager->StartGameOnNextLoad(false);
    manager->ReloadLevel();
    Destroy(GetObject());
}

void CamouflageConfigMenu::OnEventToggleConfigVisiblePressed() {
    if (const Ref<Dudu::MinigameTestHud> hud = FindComponent<Dudu::MinigameTestHud>())
        hud->ToggleVisible();
}

void CamouflageTestHud::OnEventConfigPressed() {
    Instantiate(ConfigMenuTemplate, GetObject());
}

}
