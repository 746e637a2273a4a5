#include "minigames/missions/shared/config_menus.h"

#include "engine/ui/text/text.h"
#include "minigames/missions/hub/menu_manager.h"
#include "minigames/missions/shared/vantrix_game_manager.h"

LUM_DESCRIBE(Dudu::Vantrix::MissionGameTestHud, Dudu::MinigameTestHud,
             Methods(OnEventConfigPressed))
LUM_DESCRIBE(Dudu::Vantrix::MissionGameConfigMenu, Engine::Behaviour,
             Fields(ConfigTitleTemplate, ConfigOptionTemplate, containerTransform),
             Methods(OnEventLevelCompletedPress, OnEventLevelFailedPress,
                     OnEventToggleConfigVisiblePressed, OnEventClosePress))

namespace Dudu::Vantrix {

namespace {

void SetFirstText(const SceneObject& row, std::string text) {
    if (const Ref<Text> label = row.GetComponentInChildren<Text>(Search::WithInactive))
        label->SetText(std::move(text));
}

std::string UpperCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}

void MissionGameTestHud::OnCreate() {
    if (VantrixMenuManager::IsAvailable())
        GetObject()->SetActive(false);
    configButton->SetAlpha(isVisible ? 1 : 0);
}

void MissionGameTestHud::OnEventConfigPressed() {
    Instantiate(ConfigMenuTemplate, GetObject());
}

void MissionGameConfigMenu::OnCreate() {
    if (!Game())
        return;
    for (const Area& area : Areas()) {
        SetFirstText(*Instantiate(ConfigTitleTemplate, containerTransform), UpperCase(area.name));
        for (const auto& [id, name] : area.levels) {
            const Ref<SceneObject> row = Instantiate(ConfigOptionTemplate, containerTransform);
            SetFirstText(*row, name);
            if (const Ref<DefaultButton> button = row->GetComponentInChildren<DefaultButton>())
                button->onClicked.Add(this, [this, area = area.id, id] { Select(area, id); });
        }
    }
}

void MissionGameConfigMenu::Select(int area, int level) {
    const Ref<VantrixMiniGameBaseManager> game = Game();
    game->SetLevel(area, level);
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

void MissionGameConfigMenu::OnEventToggleConfigVisiblePressed() {
    if (const Ref<MinigameTestHud> hud = FindComponent<MinigameTestHud>())
        hud->ToggleVisible();
}

}
