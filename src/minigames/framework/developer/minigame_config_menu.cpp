#include "minigames/framework/developer/minigame_config_menu.h"

#include "engine/base/text.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/developer/minigame_test_hud.h"

LUM_DESCRIBE(Dudu::MinigameConfigMenu, Engine::Behaviour,
             Fields(ConfigOptionTemplate, ConfigTitleTemplate, containerTransform),
             Methods(OnEventToggleConfigVisiblePressed, OnEventClosePress))

namespace Dudu {

void MinigameConfigMenu::OnEventToggleConfigVisiblePressed() {
    if (const Ref<MinigameTestHud> hud = FindComponent<MinigameTestHud>())
        hud->ToggleVisible();
}

Ref<LabelButton> MinigameConfigMenu::AddOption(std::string label, Action<> choose) {
    const auto option = Instantiate<LabelButton>(ConfigOptionTemplate, containerTransform);
    option->SetLabelText(std::move(label));
    option->onClicked.Add(std::move(choose));
    return option;
}

void MinigameConfigMenu::AddTitle(std::string_view title) {
    // In a grid of so many columns the heading starts a row and keeps it to itself, so that it
    // stands over its own group and not beside the options of the one before.
    const Ref<GridLayout> grid = containerTransform->GetComponent<GridLayout>();
    const int columns = grid ? grid->GetColumns() : 0;
    FillRow(columns);
    const Ref<SceneObject> row = Instantiate(ConfigTitleTemplate, containerTransform);
    if (const Ref<Text> text = row->GetComponentInChildren<Text>(Search::WithInactive))
        text->SetText(Strings::ToUpper(title));
    FillRow(columns);
}

void MinigameConfigMenu::FillRow(int columns) {
    if (columns <= 1)
        return;
    while (containerTransform->GetChildCount() % columns != 0)
        SceneObject::Create("Gap", containerTransform)->AddComponent<RectTransform>();
}

}
