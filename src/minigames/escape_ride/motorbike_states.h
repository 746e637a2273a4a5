#pragma once

#include "minigames/escape_ride/motorbike_parts.h"

namespace Dudu::Gorvane::EscapeQuelmont {

/// Ridden: the bike takes damage, heals, can lose a wheel and answers the track's hazards.
class MotorbikeActiveState : public MotorbikeState {
public:
    void Startup() override;

    void OnEventDamageCollision(DamageCollision collision);
    void OnEventHitByLaser(Ref<Component> laser);
    void OnEventVatHit(Ref<Component> vat);
    void OnEventDeathAreaHit(Ref<Component> trigger);

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void RequestDeathAreaCrash();

    LUM_TYPE(MotorbikeActiveState)
};

/// Ignores everything.
class MotorbikeInActiveState : public MotorbikeState {
public:
    void Startup() override {}

    LUM_TYPE(MotorbikeInActiveState)
};

/// The rider has been thrown off: the bike tumbles on and brakes.
class MotorbikeCrashedState : public MotorbikeState {
public:
    void Startup() override;

private:
    void OnFrame() override;
    void MoveBehind();

    LUM_TYPE(MotorbikeCrashedState)
};

/// The bike falls apart into its parts.
class MotorbikeDestroyedState : public MotorbikeState {
public:
    float passedTime = 0;

    void Startup() override;

private:
    void MoveBehind();
    void ScatterParts();

    LUM_TYPE(MotorbikeDestroyedState)
};

/// Through the exit: the bike slows to a stop, upright.
class MotorbikePassedLevelState : public MotorbikeState {
public:
    void Startup() override;

private:
    void OnPhysicsStep() override;

    LUM_TYPE(MotorbikePassedLevelState)
};

/// The ride failed: the bike rolls on, upright.
class MotorbikeFailedLevelState : public MotorbikeState {
public:
    void Startup() override;

private:
    void OnPhysicsStep() override;

    LUM_TYPE(MotorbikeFailedLevelState)
};

/// Runs `onComplete` once a wheel of the bike is on the ground, and goes.
class MotorbikeWheelGroundContactCallback : public MotorbikeCallback {
public:
    Action<> onComplete;

private:
    void OnPhysicsStep() override;

    LUM_TYPE(MotorbikeWheelGroundContactCallback)
};

}
