#include "minigames/dragon/darts/developer_menu.h"

#include "engine/ui/text/text.h"
#include "minigames/dragon/darts/game_manager.h"
#include "minigames/framework/menus/buttons.h"

LUM_DESCRIBE(VenomTargets::VenomTargetsConfigMenu, Engine::Behaviour,
             Fields(ConfigOptionTemplate, ConfigTitleTemplate, containerTransform),
             Methods(OnEventTogglePress, OnEventResetPress, OnEventClosePress))
LUM_DESCRIBE(VenomTargets::VenomTargetsTestHud, Dudu::MinigameTestHud, Methods(OnEventConfigPress))

namespace VenomTargets {

void VenomTargetsConfigMenu::OnCreate() {
    const Ref<VenomTargetsGameManager> manager = VenomTargetsGameManager::Instance();
    if (!manager)
        return;
    for (const VenomTargetsAreaData& area : manager->gameData->areas) {
        std::string title = area.name;
        std::ranges::transform(title, title.begin(),
                               [](unsigned char c) { return char(std::toupper(c)); });
        Instantiate(ConfigTitleTemplate, containerTransform)
            ->GetComponentInChildren<Text>()
            ->SetText(title);
        for (const VenomTargetsLevelData& level : area.levels) {
            const auto option =
                Instantiate<Dudu::LabelButton>(ConfigOptionTemplate, containerTransform);
            option->SetLabelText(level.name);
            option->onClicked.Add(
                this, [this, area = area.id, level = level.id] { Choose(area, level); });
        }
    }
}

void VenomTargetsConfigMenu::Choose(int area, int level) {
    const Ref<VenomTargetsGameManager> manager = VenomTargetsGameManager::Instance();
    manager->SetLevel(area, level);
    manager->StartGameOnNextLoad(false);
    manager->LoadGame();
    Destroy(GetObject());
}

void VenomTargetsConfigMenu::OnEventTogglePress() {
    if (const Ref<Dudu::MinigameTestHud> hud = FindComponent<Dudu::MinigameTestHud>())
        hud->ToggleVisible();
}

void VenomTargetsTestHud::OnEventConfigPress() {
    Instantiate(ConfigMenuTemplate, GetObject());
}

}
