#include "minigames/dragon/fruit/developer_menu.h"

#include "minigames/dragon/fruit/game_manager.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/host/minigame_data.h"

LUM_DESCRIBE(FindingFruit::FindingFruitConfigMenu, Engine::Behaviour,
             Fields(ConfigOptionTemplate, containerTransform),
             Methods(OnEventTogglePress, OnEventResetPress, OnEventClosePress))
LUM_DESCRIBE(FindingFruit::FindingFruitTestHud, Dudu::MinigameTestHud, Methods(OnEventConfigPress))

namespace FindingFruit {

void FindingFruitConfigMenu::OnCreate() {
    const Ref<FindingFruitGameManager> manager = FindingFruitGameManager::Instance();
    if (!manager)
        return;
    for (const FindingFruitLevelData& level : manager->gameData->levels) {
        const auto option =
            Instantiate<Dudu::LabelButton>(ConfigOptionTemplate, containerTransform);
        option->SetLabelText(level.name);
        option->onClicked.Add(this, [this, id = level.id] { Choose(id); });
    }
}

void FindingFruitConfigMenu::Choose(int level) {
    const Ref<FindingFruitGameManager> manager = FindingFruitGameManager::Instance();
    manager->SetLevel(0, level);
    manager->StartOnNextLoad(false);
    manager->LoadGame(Minigames::MinigameInputData(""));
    Destroy(GetObject());
}

void FindingFruitConfigMenu::OnEventTogglePress() {
    if (const Ref<Dudu::MinigameTestHud> hud = FindComponent<Dudu::MinigameTestHud>())
        hud->ToggleVisible();
}

void FindingFruitTestHud::OnEventConfigPress() {
    Instantiate(ConfigMenuTemplate, GetObject());
}

}
