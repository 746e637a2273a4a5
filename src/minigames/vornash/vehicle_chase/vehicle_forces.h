#pragma once

// What acts on the race vehicle besides the player's control: forces added for a while, its two
// flashes, and the track triggers that press it down or set it level.

#include "engine/render/sprite_renderer.h"
#include "minigames/vornash/vehicle_chase/vehicle.h"

namespace Vornash::ZoboRacers {

/// Pulls a vehicle that flies too high, or too long, back down.
class VehicleGravity : public Behaviour {
public:
    float minDistance = 8;
    float maxDistance = 15;
    float minForce = 0;
    float maxForce = 10;
    Vector3 direction{0, -1, 0};
    Ref<Vehicle> vehicle;

private:
    void OnCreate() override { vehicle = GetComponent<Vehicle>(); }
    void OnPhysicsStep() override;

    LUM_TYPE(VehicleGravity)
};

/// Presses a jumping vehicle down until it lands, and then goes.
class VehicleDownwardsForce : public Dudu::DisabledWhilePaused {
public:
    float distanceThreshold = 0;
    float forceAmount = 0;
    Ref<Vehicle> vehicle;

private:
    void OnCreate() override { vehicle = GetComponent<Vehicle>(); }
    void OnPhysicsStep() override;

    LUM_TYPE(VehicleDownwardsForce)
};

/// Pushes the vehicle through a wall while slow motion runs: hardest when it stands.
class VehicleWallSmashForce : public Dudu::DisabledWhilePaused {
public:
    float forceAmount = 30;
    Vector3 forceDirection{1, 0, 0};
    Ref<Vehicle> vehicle;

private:
    void OnCreate() override { vehicle = GetComponent<Vehicle>(); }
    void OnPhysicsStep() override;

    LUM_TYPE(VehicleWallSmashForce)
};

/// The flash of the vehicle's pictures when it collects a pickup.
class VehicleCollectableEffect : public Dudu::DisabledWhilePaused {
public:
    float startDelay = 0;
    float passedTime = 0;
    float decayDuration = 0.2f;
    float currentStrength = 0;
    float startStrength = 0.8f;
    std::vector<Ref<SpriteRenderer>> spriteRenderers;

    void ResetPulse();
    void Invalidate();

private:
    void OnFrame() override;

    LUM_TYPE(VehicleCollectableEffect)
};

/// Fades the pictures under it in or out.
class VehicleDropEffect : public Dudu::DisabledWhilePaused {
public:
    bool isVisible = false;
    bool isChanging = false;
    /// Only the first change waits for it.
    float passedTime = 0;
    float waitTime = 0;
    float currentAlpha = 0;
    std::vector<Ref<SpriteRenderer>> spriteRenderers;

    void SetVisible(bool value);
    void Invalidate();

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(VehicleDropEffect)
};

/// A track area that, once for the track, presses a vehicle that enters it high or fast down.
class VehicleDownwardsForceTrigger : public Behaviour,
                                     public TriggerListener2D,
                                     public ISceneActivatable {
public:
    float distanceLimit = 3;
    float velocityLimit = 3;
    bool isTriggered = false;
    bool isAvailable = true;

    void SetIsAvailable(bool value) override { isAvailable = value; }

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(VehicleDownwardsForceTrigger)
};

/// Shortly before the finish: a vehicle that comes in high or tilted is set level on the ground.
class PrepareVehicleForLevelEndTrigger : public Behaviour,
                                         public TriggerListener2D,
                                         public ISceneActivatable,
                                         public ISceneResettable {
public:
    float distanceLimit = 0.5f;
    float angleLimit = 20;
    bool isTriggered = false;
    bool isAvailable = true;

    void SetIsAvailable(bool value) override { isAvailable = value; }
    void InitialiseReset() override {}
    void ResetToStart() override { isTriggered = false; }

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(PrepareVehicleForLevelEndTrigger)
};

/// The vehicle that a collider belongs to, if any.
Ref<Vehicle> FindVehicle(const Ref<Collider2D>& collider);

}
