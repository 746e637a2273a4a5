/*
 * Swaps the global 2D gravity for the title screen's own while the screen is up, and gives back
 * the game manager's when the doors have opened or the screen is destroyed.
 */
#include "minigames/vornash/vehicle_chase/title_screen.h"

#include "engine/physics2d/physics2d.h"
#include "minigames/vornash/vehicle_chase/game_manager.h"

LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersTitleScreen, Vornash::VornashTitleScreen,
             Fields(sceneGravity))

namespace Vornash::ZoboRacers {

void ZoboRacersTitleScreen::OnCreate() {
    Physics2D::Settings().gravity = Vector3(sceneGravity);
    VornashTitleScreen::OnCreate();
}

void ZoboRacersTitleScreen::OnAnimEventDoorsOpenComplete() {
    RestoreGravity();
    VornashTitleScreen::OnAnimEventDoorsOpenComplete();
}

void ZoboRacersTitleScreen::OnDestroy() {
    // A screen cleared away before its doors opened leaves the race its own gravity too.
    if (!m_HasRestoredGravity)
        RestoreGravity();
    VornashTitleScreen::OnDestroy();
}

void ZoboRacersTitleScreen::RestoreGravity() {
    // Set even when no game manager is found, so OnDestroy makes no second attempt after the doors
    // have opened.
    m_HasRestoredGravity = true;
    if (const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance())
        Physics2D::Settings().gravity = Vector3(manager->sceneGravity);
}

}
