#pragma once

#include "engine/physics/physics_body.h"
#include "engine/physics2d/collider2d.h"
#include "minigames/carpet_ride/collectables.h"
#include "minigames/carpet_ride/game_data.h"
#include "minigames/framework/effects/eye_blinker.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class Body2D;
class Material;
class SpriteRenderer;
}

namespace Tellmoor::MagicCarpetRide {

class Character;
class CharacterDamageEffect;
class CharacterHighlightEffect;
class Collectable;

/// What a rider hit: a cave wall (named with "Ground") or anything else that hurts.
enum class CollisionSurfaceType { GROUND = 0, OBSTACLE = 1 };

struct CollisionEventArgs {
    Vector2 contactPoint;
    Vector2 contactNormal;
    /// The other's velocity less the rider's, where they touched.
    Vector2 relativeVelocity;
    CollisionSurfaceType surfaceType = CollisionSurfaceType::OBSTACLE;

    LUM_RECORD(CollisionEventArgs)
};

/// One exclusive state of the rider: active, damaged, done with the room or stopped.
class CharacterState : public Dudu::DisabledWhilePaused {
public:
    Ref<Character> character;

    virtual void Startup() {}
    virtual void Shutdown() {}

protected:
    void OnCreate() override;

    LUM_TYPE(CharacterState)
};

/// Something added beside the rider's state for a while: the wish, the safety after a crash.
class CharacterBehaviour : public CharacterState {
    LUM_TYPE(CharacterBehaviour)
};

/// The rider on the flying carpet: a 2D body of sprites that flies along its move angle by its
/// drive, senses hits and gems, and wears the looks of its states. The player decides when; the
/// rider does the physics and the look. Angles are degrees counter-clockwise from screen right.
class Character : public Behaviour, public Dudu::IPauseable {
public:
    enum class InvulnerableOption { NONE = 0, WALL = 1, OBSTACLE = 2 };

    Action<Ref<Collectable>> onGemCollected;
    Action<const CollisionEventArgs&> onObstacleCollision;
    Ref<Template> LineImpactTemplate;
    Ref<Template> WallImpactTemplate;
    Ref<Template> StarObstacleImpactTemplate;
    Ref<Template> DamageParticleEffectTemplate;
    Ref<Template> CharacterDamageBorderTemplate;
    Ref<Template> CharacterEnergyBallTemplate;
    Ref<Template> CharacterGhostTrailTemplate;
    /// The impulse each physics step along the move angle; the player raises and lowers it.
    float moveSpeed = 0.2f;
    float minSpeed = 0.1f;
    float maxSpeed = 0.6f;
    /// The share of the velocity lost in a second without movement input.
    float decayVelocitySpeed = 2;
    float moveAngle = 0;
    /// The longest a wish lasts, in seconds of scaled time.
    float dashTime = 3;
    float specialCooldownTime = 0;
    /// The seconds of real time in which the wish refills.
    float specialCooldownWaitTime = 4;
    float duck = 0;
    float duckTarget = 0;
    float moveAngleVelocity = 0;
    float moveTowardsAngleTime = 0.1f;
    /// Degrees a second.
    float moveTowardsAngleMaxSpeed = 20;
    /// `InvulnerableOption` flags.
    int invulnerableOption = 0;
    bool isSpecialEnabled = false;
    bool isSpecialAvailable = true;
    bool isAvailable = true;
    Vector3 velocity;
    Ref<SceneObject> cameraTarget;
    Ref<SceneObject> spineTransform;
    Ref<SceneObject> cofmTransform;
    Ref<SceneObject> rugTransform;
    Ref<Animator> bodyAnimator;
    Ref<Animator> rugAnimator;
    Ref<Body2D> currentRigidBody;
    Ref<CharacterHighlightEffect> highlightEffect;
    Ref<CharacterDamageEffect> damageEffect;
    Ref<class CharacterEyes> eyes;
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    /// Shared by the rider's sprites; each rider gets a copy of its own.
    Ref<Material> material;

    // Placement and physics.
    void SetPosition(Vector3 position, Quaternion rotation = {});
    void SetRigidBodyAsKinematic();
    void SetRigidBodyAsDynamic();
    void SetRigidBodyEnabled(bool value);
    void ApplyMovement();
    /// The rider never tilts.
    void LimitAngularMovement();
    Vector2 MoveDirection() const;
    void MoveTargetTowardsAngle(float value, float timeFactor, float speedFactor);
    void AddVelocity(Vector2 force, ForceMode mode);
    void ClearVelocity();
    void DecayVelocity(float factor);
    float MovementVelocitySpeed() const;
    Vector3 WorldPosition() const { return GetObject()->GetPosition(); }
    Vector3 WorldAngles() const { return GetObject()->GetEulerAngles(); }
    /// From the spine to the nearest wall along the spine's right; none without one.
    std::optional<float> BodyToCeilingDistance() const;
    /// Lets bullets reach the rider, or pass it by.
    static void SetBulletCollisionEnabled(bool value);

    // Looks.
    void SetVisible(bool value);
    void SetRendersEnabled(bool value);
    void SetCollidersEnabled(bool value);
    void SetRendererMaskEnabled(bool value);
    void Invalidate();
    void ApplyMaterialToRenderers();
    void SetLayer(std::string_view name);
    void SetColorTo(Color color, float grayScaleAmount, float colorAmount, bool isAnimated,
                    float startDelay, float duration);
    void SetAnimatorTrigger(const std::string& name);
    void ResetAnimatorTriggers(const std::vector<std::string>& ignore = {});
    void ResetAnimatorsToDefaultMoving();
    void SetAnimatorMovementSpeed(float value);
    void ApplyAnimatorValues();
    void Pause() override;
    void Resume() override;

    // States and behaviours.
    template <std::derived_from<CharacterState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        RemoveState();
        const Ref<T> state = AddComponent<T>();
        m_CurrentState = state;
        if (onBeforeStartup)
            onBeforeStartup(*state);
        state->Startup();
        return state;
    }
    void RemoveState();
    Ref<CharacterState> GetCurrentState() const { return m_CurrentState; }
    template <std::derived_from<CharacterBehaviour> T>
    Ref<T> AddBehaviour(const std::function<void(T&)>& onBeforeStartup = {}) {
        const Ref<T> behaviour = AddComponent<T>();
        if (onBeforeStartup)
            onBeforeStartup(*behaviour);
        behaviour->Startup();
        return behaviour;
    }
    template <std::derived_from<CharacterBehaviour> T>
    void RemoveBehaviour() {
        if (const Ref<T> behaviour = GetComponent<T>(Search::SkipDoomed))
            RemoveBehaviour(behaviour);
    }
    void RemoveBehaviour(Ref<CharacterBehaviour> behaviour);
    template <std::derived_from<CharacterBehaviour> T>
    bool HasBehaviour() const {
        return bool(GetComponent<T>(Search::SkipDoomed));
    }
    /// Ends a running wish first.
    void StartSpecial();
    void StopSpecial();

    // Messages by name, answered by the states and behaviours.
    void OnEventGemCollected(Ref<Collectable> gem) {}
    void OnEventCollision(CollisionEventArgs args) {}
    void OnAnimEventOnEyesClosed();
    void OnAnimEventOnEyesOpened();

private:
    void OnCreate() override;

    Ref<CharacterState> m_CurrentState;

    LUM_TYPE(Character)
};

/// Flies the rider by its drive, ducks it during a wish, and hands on its gems and hits.
class CharacterActiveState : public CharacterState {
public:
    void Startup() override;
    void OnEventGemCollected(Ref<Collectable> gem);
    void OnEventCollision(CollisionEventArgs args);

private:
    void OnFrame() override;
    void OnPhysicsStep() override;

    LUM_TYPE(CharacterActiveState)
};

/// A second of tumbling after a hit, pushed back from a wall; then `onComplete`.
class CharacterDamageState : public CharacterState {
public:
    Action<> onComplete;
    Vector2 contactPoint;
    Vector2 contactNormal;
    Vector2 relativeVelocity;
    CollisionSurfaceType surfaceType = CollisionSurfaceType::OBSTACLE;
    Vector2 movementForce;
    float passedTime = 0;

    static constexpr float Duration = 1;

    void Startup() override;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void Place(Ref<Template> effect, Vector3 position, Quaternion rotation = {}) const;

    LUM_TYPE(CharacterDamageState)
};

/// The room is done: the rider swoops off towards the camera and vanishes; in the tutorial it only
/// stops.
class CharacterRoomCompleteState : public CharacterState {
public:
    bool isTutorial = false;

    void Startup() override;

private:
    void OnPhysicsStep() override;

    LUM_TYPE(CharacterRoomCompleteState)
};

/// Time is up: the rider stops where it is.
class CharacterInActiveState : public CharacterState {
public:
    void Startup() override;

    LUM_TYPE(CharacterInActiveState)
};

/// On the rider's body: tells the rider of every hit on an obstacle or a bullet.
class CharacterBodyDamage : public Behaviour, public ContactListener2D {
public:
    bool isEnabled = true;

private:
    void OnContactBegin(const ContactType& contact) override;

    LUM_TYPE(CharacterBodyDamage)
};

/// Hands the body animation's events on to the rider by name.
class CharacterBodyAnimatorEvents : public Behaviour {
public:
    Ref<Character> character;

    void OnAnimEventOnEyesClosed() { Forward("OnAnimEventOnEyesClosed"); }
    void OnAnimEventOnEyesOpened() { Forward("OnAnimEventOnEyesOpened"); }
    void OnAnimEventDashEnterStart() { Forward("OnAnimEventDashEnterStart"); }
    void OnAnimEventDashEnterComplete() { Forward("OnAnimEventDashEnterComplete"); }
    void OnAnimEventDashExitStart() { Forward("OnAnimEventDashExitStart"); }
    void OnAnimEventDashExitComplete() { Forward("OnAnimEventDashExitComplete"); }

private:
    void OnCreate() override;
    void Forward(std::string_view message);

    LUM_TYPE(CharacterBodyAnimatorEvents)
};

/// Holds the rider for the rug's animation, which raises no events of its own.
class CharacterRugAnimatorEvents : public Behaviour {
public:
    Ref<Character> character;

private:
    void OnCreate() override;

    LUM_TYPE(CharacterRugAnimatorEvents)
};

/// Blinks for a moment every few seconds, unless an animation holds the eyes.
class CharacterEyes : public Dudu::EyeBlinker {
public:
    Ref<SceneObject> blinkEyeObject;
    /// May be none.
    Ref<SceneObject> eyesObject;

    CharacterEyes();
    void CloseEyes() { SetClosed(); }
    void OpenEyes() { SetOpen(); }
    void SetRendererMaskEnabled(bool value);

private:
    void ShowEyes(bool open) override;

    LUM_TYPE(CharacterEyes)
};

/// A place the tutorial asks the rider to reach, with its message and a tick once it is reached.
class CharacterMoveTargetTrigger : public Behaviour, public TriggerListener2D {
public:
    Event<> onCharacterEntered;
    Event<> onCharacterExited;
    /// How the story finds it.
    std::string id;
    bool hasCharacter = false;
    Ref<SceneObject> messageObject;
    Ref<SceneObject> availableMessageObject;
    Ref<SceneObject> collectedMessageObject;
    Ref<SceneObject> tickObject;
    Ref<SceneObject> currentMessageObject;

    void SetMessageVisible(bool value);
    void ShowCollectedMessage(float startDelay);
    void FadeOutCurrentMessage(float startDelay, Action<> onComplete);
    Vector3 WorldPosition() const { return GetObject()->GetPosition(); }

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnOverlapEnd(Ref<Collider2D> other) override;

    std::vector<Ref<SceneObject>> m_ContactObjects;

    LUM_TYPE(CharacterMoveTargetTrigger)
};

}
