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
    if (const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance())
        Physics2D::Settings().gravity = Vector3(manager->sceneGravity);
    VornashTitleScreen::OnAnimEventDoorsOpenComplete();
}

}
