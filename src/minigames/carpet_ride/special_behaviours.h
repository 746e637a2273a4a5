#pragma once

#include "minigames/carpet_ride/character.h"

namespace Tellmoor::MagicCarpetRide {

/// The wish: while it lasts the room runs at a quarter of its speed and grey, and the rider ducks
/// into an energy ball. It ends on release, after the rider's `dashTime`, at a crash or with the
/// room.
class SpecialBehaviour : public CharacterBehaviour {
public:
    float passedTime = 0;
    Ref<SceneObject> energyBallObject;
    Ref<SceneObject> ghostTrailObject;
    bool isActive = false;

    /// The room's speed during a wish, and the seconds of real time it takes to get there.
    static constexpr float SlowFactor = 0.25f;
    static constexpr float SlowDownTime = 0.5f;
    static constexpr float SpeedUpTime = 0.15f;

    void Startup() override;
    void Shutdown() override;
    void OnAnimEventDashEnterStart();
    void OnAnimEventDashEnterComplete();
    void OnAnimEventDashExitStart() {}

private:
    void OnFrame() override;

    LUM_TYPE(SpecialBehaviour)
};

/// The safety after a crash: hits are ignored for a while, and the rider glows and fades in turn.
class InvulnerableBehaviour : public CharacterBehaviour {
public:
    float passedTime = 0;

    void Startup() override;
    void Shutdown() override;

private:
    void OnFrame() override;

    LUM_TYPE(InvulnerableBehaviour)
};

/// Replaces the ramp of the room's speed that is running with one to `target`.
void RampRoomSpeed(float target, float duration);

}
