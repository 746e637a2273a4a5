#pragma once

// The town along the track: houses whose doors open on someone now and then as the racer
// passes, and props that fly apart when the buggy hits them.

#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/vornash/vehicle_chase/scene_contracts.h"

namespace Engine {
class Animator;
class Body2D;
class SpriteRenderer;
}

namespace Vornash::ZoboRacers {

class Building;

/// What a town house's door is doing.
class BuildingState : public Behaviour {
public:
    Ref<Building> building;

    virtual void Startup() {}
    virtual void Shutdown() {}

    LUM_TYPE(BuildingState)
};

/// Shut; a passing racer opens it one time in five.
class BuildingClosedDoorState : public BuildingState, public TriggerListener2D {
private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(BuildingClosedDoorState)
};

/// Open on someone for a moment.
class BuildingOpenDoorState : public BuildingState, public Dudu::IPauseable {
public:
    float passedTime = 0;
    float waitTime = 0;
    Ref<Animator> currentAnimator;

    void Startup() override;
    void OnAnimEventOnDoorOpen();
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnFrame() override;

    LUM_TYPE(BuildingOpenDoorState)
};

/// Shut again, and deaf for a while.
class BuildingWaitState : public BuildingState, public Dudu::IPauseable {
public:
    float passedTime = 0;
    float waitTime = 0;

    void Startup() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnFrame() override;

    LUM_TYPE(BuildingWaitState)
};

/// A town house whose door opens now and then, on a random person, as the racer passes.
class Building : public Behaviour, public Dudu::IPauseable {
public:
    std::vector<Ref<Template>> CharacterTemplates;
    Ref<Animator> currentAnimator;
    Ref<SceneObject> characterContainerTransform;
    float doorOpenTimeMin = 0.5f;
    float doorOpenTimeMax = 1;
    float inActiveWaitTimeMin = 2;
    float inActiveWaitTimeMax = 3;

    template <std::derived_from<BuildingState> T>
    Ref<T> SetState() {
        return m_State.Set<T>(*this, [this](T& state) { state.building = this; });
    }
    void RemoveState() { m_State.Remove(); }
    Ref<BuildingState> GetCurrentState() const { return m_State.Get(); }
    void RandomiseCharacter();
    /// Stands it on the floor beneath it, upright to the ground.
    void SnapToGround();
    void OnAnimEventDoorOpened() {}
    void OnAnimEventOnDoorOpen();
    void OnAnimEventCharacterReaction();
    void OnAnimEventDoorClosed();
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void PlaySound(const std::string& name);

    Dudu::StateSlot<BuildingState> m_State;

    LUM_TYPE(Building)
};

/// A prop by the track that flies apart, in pieces, when the buggy hits it.
class Collideable : public Behaviour, public TriggerListener2D {
public:
    std::vector<Ref<Body2D>> currentRigidBodies;
    std::vector<Ref<SceneObject>> activateSceneObjects;
    std::vector<Ref<SceneObject>> toggleSceneObjects;
    float forceMin = 5;
    float forceMax = 10;
    float torqueMin = 5;
    float torqueMax = 10;
    /// Degrees.
    float forceOriginAngle = -90;
    float forceMinAngleOffset = -20;
    float forceMaxAngleOffset = 20;
    int audioTrackCount = 0;
    bool isHit = false;

    virtual void OnColliderHit();
    void SnapToGround();

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(Collideable)
};

/// A piece of a prop, which goes once it has fallen out of sight behind the racer.
class CollideableBody : public Behaviour, public ISceneObject {
public:
    Ref<Body2D> currentRigidBody;
    Ref<SpriteRenderer> currentRenderer;
    bool isReady = false;

    void SetIsReady() override { isReady = true; }

private:
    void OnStart() override;
    void OnVisibilityChanged(bool isVisible);

    LUM_TYPE(CollideableBody)
};

}
