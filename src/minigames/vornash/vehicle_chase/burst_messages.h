#pragma once

#include "engine/animation/animator/animator.h"
#include "minigames/framework/pauseable.h"
#include "minigames/vornash/vehicle_chase/game_data.h"

namespace Vornash::ZoboRacers {

/// A word that bursts out on the track where something hit, and then goes: the rider's bonk and
/// the wall smash.
class BurstMessage : public Behaviour, public Dudu::IPauseable {
public:
    float playSpeed = 1;
    Ref<Animator> currentAnimator;

    /// Plays the burst, at whose end the message destroys itself.
    void PlayHide();
    void OnAnimEventHidePlayComplete() { Destroy(GetObject()); }
    void Pause() override { currentAnimator->SetSpeed(0); }
    void Resume() override { currentAnimator->SetSpeed(playSpeed); }

private:
    void OnStart() override { currentAnimator->SetSpeed(playSpeed); }

    LUM_TYPE(BurstMessage)
};

class BonkMessage : public BurstMessage {
    LUM_TYPE(BonkMessage)
};

class WallSmashMessage : public BurstMessage {
    LUM_TYPE(WallSmashMessage)
};

}
