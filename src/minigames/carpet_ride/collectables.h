#pragma once

#include "engine/physics2d/collider2d.h"
#include "minigames/carpet_ride/scene_contracts.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class Text;
}

namespace Dudu::Paths {
class BezierSpline;
}

namespace Tellmoor::MagicCarpetRide {

class Collectable;

/// The six fruit gems; each has its own off-screen marker.
enum class CollectableType {
    BANANNA = 0,
    BLUEBERRY = 1,
    PEAR = 2,
    ROCKMELON = 3,
    STRAWBERRY = 4,
    WATERMELON = 5
};

/// A state of a gem: waiting to be taken, or taken.
class CollectableState : public Behaviour {
public:
    Ref<Collectable> collectable;

    virtual void Startup() {}
    virtual void Shutdown() {}

protected:
    void OnCreate() override;

    LUM_TYPE(CollectableState)
};

/// The gem can be taken: a rider that touches it takes it.
class ActiveState : public CollectableState, public TriggerListener2D {
public:
    /// The end of the gem's hide animation removes it from the room.
    void OnAnimEventHideComplete();

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(ActiveState)
};

/// The gem was taken: it plays its "Collected" animation, which ends with it unseen, and leaves
/// an effect behind.
class CollectedState : public CollectableState {
public:
    void Startup() override;
    /// The end of the collected animation.
    void OnAnimEventCollectedComplete();

    LUM_TYPE(CollectedState)
};

/// A fruit gem of the cave, which a rider collects by touching it.
class Collectable : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Template> CollectedEffectTemplate;
    Event<> onCollected;
    CollectableType type = CollectableType::STRAWBERRY;
    Ref<Animator> currentAnimator;
    Ref<CircleCollider2D> currentCollider;
    Ref<SceneObject> sparkleParticleObject;
    /// Along a follow path.
    float position = 0;
    bool isCollected = false;
    bool isAvailable = true;

    template <std::derived_from<CollectableState> T>
    Ref<T> SetState() {
        RemoveState();
        const Ref<T> state = AddComponent<T>();
        m_CurrentState = state;
        state->Startup();
        return state;
    }
    void RemoveState();
    Ref<CollectableState> GetCurrentState() const { return m_CurrentState; }

    void SetActive(bool value) { GetObject()->SetActive(value); }
    void SetPosition(Vector3 position, float angle);
    /// Every renderer below it, hidden ones too.
    void SetVisible(bool value);
    void PlayShow();
    /// Only while not collected; it can no longer be taken.
    void PlayHide();
    void ResetToStart();
    void InitialiseReset() {}
    Bounds WorldBounds() const;
    Vector3 WorldPosition() const { return GetObject()->GetPosition(); }
    void Pause() override;
    void Resume() override;

    // The states answer these animation events.
    void OnAnimEventCollectedComplete() {}
    void OnAnimEventHideComplete() {}

private:
    void OnCreate() override;

    Ref<CollectableState> m_CurrentState;

    LUM_TYPE(Collectable)
};

/// The gems below it, which it shows or hides together and counts as they are taken.
class CollectableGroup : public Behaviour {
public:
    Event<> onGemCollected;
    /// Once, when the last of its gems is taken.
    Event<> onAllGemsCollected;
    /// How the tutorial story finds it.
    std::string id;
    int collectCount = 0;
    bool isAwakeActive = true;
    std::vector<Ref<Collectable>> collectables;

    void SetActive(bool value) { GetObject()->SetActive(value); }
    /// The gems left pop in, one after another in a random order.
    void AnimateIn(float startDelay, Action<> onStarted = {});

private:
    void OnCreate() override;
    void OnGemTaken(Ref<Collectable> gem);

    LUM_TYPE(CollectableGroup)
};

/// Carries its gems round a looping path, at the room's speed.
class CollectableFollowPathBehaviour : public Behaviour,
                                       public Dudu::IPauseable,
                                       public ISceneTimeSpeedUpdateable {
public:
    std::vector<Ref<Collectable>> collectables;
    Ref<Dudu::Paths::BezierSpline> movementPath;
    bool isActive = true;
    bool isMoving = true;
    bool isLocked = false;
    float moveSpeed = 3;
    float moveFactor = 1;
    float moveDirection = 1;
    float timeFactor = 1;
    float totalDistance = 0;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }
    void SetTimeSpeedFactor(float value) override { timeFactor = value; }
    /// Takes the gems that a `SplineDecorator` on its object laid along the path, where it laid
    /// them.
    void OnContentsChanged();
    void OnCollectableRemovedFromScene(Ref<Collectable> collectable);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    LUM_TYPE(CollectableFollowPathBehaviour)
};

/// The points a gem earned, floating where it was.
class CollectedScoreLabel : public Behaviour {
public:
    Ref<Text> valueTextField;

    void SetCurrentValue(float value);
    void AnimateIn();
    /// Fades, then goes.
    void AnimateOut();
    void AnimateValueTo(float from, float to, float duration);

    LUM_TYPE(CollectedScoreLabel)
};

/// The mirror through which the rider enters the room.
class MirrorSpawnLocation : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onCharacterAnimateInComplete;
    Action<> onShowComplete;
    Action<> onHideComplete;
    Ref<Template> AppearEffectTemplate;
    Ref<Template> DisappearEffectTemplate;
    /// Where the rider is made.
    Ref<SceneObject> spawnTransform;
    /// What holds the rider while it comes through.
    Ref<SceneObject> containerTransform;
    Ref<Animator> currentAnimator;

    void PlayShow();
    void PlayHide();
    void PlayCharacterAnimateIn();
    void OnAnimEventShowComplete() { onShowComplete(); }
    void OnAnimEventCharacterAnimateInComplete() { onCharacterAnimateInComplete(); }
    void OnAnimEventHideComplete() { onHideComplete(); }
    void Pause() override;
    void Resume() override;

    LUM_TYPE(MirrorSpawnLocation)
};

/// The swirl in the mirror, which faces the camera as it spins.
class MirrorVortex : public Dudu::DisabledWhilePaused {
public:
    float turnAmount = -70;
    float spinAmount = 0;
    float spinSpeed = 10;

private:
    void OnFrame() override { spinAmount += spinSpeed * Time::Delta(); }
    void OnLateFrame() override;

    LUM_TYPE(MirrorVortex)
};

/// Lays gems in rows and columns inside a box, cycling through its templates, in place of any gems
/// below it, when a room is drawn. The content check reports a layout whose gems no longer stand as
/// its grid lays them.
class CollectableGridLayout : public Behaviour {
public:
    std::vector<Ref<Template>> CollectableTemplates;
    Vector2 cellSize{1, 1};
    Vector2 spacing;
    /// In the layout's own space.
    Bounds bounds;

    int Columns() const;
    int Rows() const;
    /// Where the grid lays each gem, row by row, in the layout's own space.
    std::vector<Vector3> CellPositions() const;
    /// The gems below it gone, and the grid laid anew.
    void Invalidate();

    LUM_TYPE(CollectableGridLayout)
};

}
