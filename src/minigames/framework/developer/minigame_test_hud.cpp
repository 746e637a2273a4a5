/*
 * Lets developers show and hide the controls of the open games. A start-up hook, in developer
 * builds alone, adds a key listener to the update ticker, and F2 flips the active state of each
 * HUD it finds. `isVisible` is a separate switch, which changes only the alpha of the config
 * button.
 */
#include "minigames/framework/developer/minigame_test_hud.h"

#include "core/developer_build.h"
#include "core/events/update_ticker.h"
#include "engine/input/input.h"
#include "minigames/framework/data/names.h"

LUM_DESCRIBE(Dudu::MinigameTestHud, Engine::Behaviour, Fields(ConfigMenuTemplate, configButton),
             Methods(ToggleVisible, OnEventConfigPressed, OnEventQuitPressed))

namespace Dudu {

namespace {

void ReadDeveloperKey() {
    if (Input::WasPressed(Key::F2) && !Input::IsTextEntryActive())
        MinigameTestHud::ToggleShown();
}

void ListenInDeveloperBuilds() {
    if (Core::IsDeveloperBuild())
        Core::UpdateTicker::Get()->UpdatingEvent.Add(&ReadDeveloperKey);
}

}

void MinigameTestHud::ToggleShown() {
    // Inactive objects must be searched too: `OnCreate` turns each HUD off, so F2 could not bring
    // one back otherwise.
    for (const Ref<MinigameTestHud>& hud :
         FindComponents<MinigameTestHud>(Search::WithInactive | Search::SkipDoomed))
        hud->GetObject()->SetActive(!hud->GetObject()->IsActiveSelf());
}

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

LUM_START_UP(BeforeFirstScene, &Dudu::ListenInDeveloperBuilds)
