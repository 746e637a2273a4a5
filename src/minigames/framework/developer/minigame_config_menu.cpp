#include "minigames/framework/developer/minigame_config_menu.h"

#include "engine/base/text.h"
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
    const Ref<SceneObject> row = Instantiate(ConfigTitleTemplate, containerTransform);
    if (const Ref<Text> text = row->GetComponentInChildren<Text>(Search::WithInactive))
        text->SetText(Strings::ToUpper(title));
}

}
