#include "minigames/vornash/vehicle_chase/burst_messages.h"

LUM_DESCRIBE(Vornash::ZoboRacers::BurstMessage, Engine::Behaviour,
             Fields(playSpeed, currentAnimator), Methods(PlayHide, OnAnimEventHidePlayComplete))
LUM_DESCRIBE(Vornash::ZoboRacers::BonkMessage, Vornash::ZoboRacers::BurstMessage)
LUM_DESCRIBE(Vornash::ZoboRacers::WallSmashMessage, Vornash::ZoboRacers::BurstMessage)

namespace Vornash::ZoboRacers {

void BurstMessage::PlayHide() {
    currentAnimator->SetTrigger("Hide");
}

}
