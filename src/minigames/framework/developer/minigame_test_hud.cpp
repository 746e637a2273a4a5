#include "minigames/framework/developer/minigame_test_hud.h"

#include "minigames/framework/data/names.h"

LUM_DESCRIBE(Dudu::MinigameTestHud, Engine::Behaviour, Fields(ConfigMenuTemplate, configButton),
             Methods(ToggleVisible, OnEventConfigPressed, OnEventQuitPressed))

namespace Dudu {

void MinigameTestHud::OnCreate() {
    GetObject()->SetActive(false);
    ShowButton();
}

void MinigameTestHud::ToggleVisible() {
    isVisible = !isVisible;
    ShowButton();
}

void MinigameTestHud::OnEventConfigPressed() {
    Instantiate(ConfigMenuTemplate, GetObject());
}

void MinigameTestHud::OnEventQuitPressed() {
    Scenes::Load(SceneNames::STARTUP);
}

}
