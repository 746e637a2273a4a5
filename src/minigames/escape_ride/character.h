#pragma once

#include "engine/animation/limb_solver.h"
#include "minigames/escape_ride/motorbike_parts.h"
#include "minigames/framework/util/state_slot.h"

namespace Engine {
class HingeJoint2D;
}

namespace Dudu::Gorvane::EscapeQuelmont {

class Character;
class CharacterEyes;
class CharacterLimbConstraint;
class CharacterPoseAnimation;

/// The rider's bones by their object names, and the chains they make.
namespace CharacterBoneNames {
inline constexpr char UPPER_ARM_R[] = "upperArmR";
inline constexpr char LOWER_ARM_R[] = "lowerArmR";
inline constexpr char HAND_R[] = "handR";
inline constexpr char UPPER_ARM_L[] = "upperArmL";
inline constexpr char LOWER_ARM_L[] = "lowerArmL";
inline constexpr char HAND_L[] = "handL";
inline constexpr char UPPER_LEG_R[] = "upperLegR";
inline constexpr char LOWER_LEG_R[] = "lowerLegR";
inline constexpr char FOOT_R[] = "footR";
inline constexpr char UPPER_LEG_L[] = "upperLegL";
inline constexpr char LOWER_LEG_L[] = "lowerLegL";
inline constexpr char FOOT_L[] = "footL";
inline constexpr char HEAD[] = "head";
inline constexpr char SPINE[] = "spine";
inline constexpr char TAIL_1[] = "tail1";
inline constexpr char TAIL_2[] = "tail2";
inline constexpr char TAIL_3[] = "tail3";
inline constexpr char JACKET_1[] = "jacket1";
inline constexpr char JACKET_2[] = "jacket2";
inline constexpr char HAIR_1[] = "hair1";
inline constexpr char HAIR_2[] = "hair2";
inline constexpr char HAIR_3[] = "hair3";

using Names = std::vector<std::string>;
inline const Names JACKET{JACKET_1, JACKET_2};
inline const Names TAIL{TAIL_1, TAIL_2, TAIL_3};
inline const Names HAIR{HAIR_1, HAIR_2, HAIR_3};
inline const Names ARM_R{UPPER_ARM_R, LOWER_ARM_R, HAND_R};
inline const Names ARM_L{UPPER_ARM_L, LOWER_ARM_L, HAND_L};
inline const Names LEG_R{UPPER_LEG_R, LOWER_LEG_R, FOOT_R};
inline const Names LEG_L{UPPER_LEG_L, LOWER_LEG_L, FOOT_L};
/// Parents first.
inline const Names ALL{SPINE,  HEAD,        HAIR_1,      HAIR_2,   HAIR_3,      TAIL_1,
                       TAIL_2, TAIL_3,      JACKET_1,    JACKET_2, UPPER_LEG_L, LOWER_LEG_L,
                       FOOT_L, UPPER_LEG_R, LOWER_LEG_R, FOOT_R,   UPPER_ARM_L, LOWER_ARM_L,
                       HAND_L, UPPER_ARM_R, LOWER_ARM_R, HAND_R};
}

/// The rider's limb solvers by name.
namespace CharacterLimbSolverName {
inline constexpr char ARM_R[] = "armR";
inline constexpr char ARM_L[] = "armL";
inline constexpr char LEG_R[] = "legR";
inline constexpr char LEG_L[] = "legL";
inline constexpr char TAIL[] = "tail";
inline constexpr char JACKET[] = "jacket";
inline constexpr char HAIR[] = "hair";
}

/// What the pose animator of a rider offers.
namespace CharacterAnimatorNames {
inline constexpr char IDLE[] = "Idle";
inline constexpr char WHEELIE_TRICK[] = "Wheelie Trick";
inline constexpr char AIR_TRICK[] = "Air Trick";
inline constexpr char LANDING[] = "Landing";
inline constexpr char VICTORY[] = "Victory";
inline constexpr char LEAN_AMOUNT[] = "Lean Amount";
inline constexpr char LIFT_AMOUNT[] = "Lift Amount";
inline constexpr char TRICK_TYPE[] = "Trick Type";
inline constexpr char LANDING_TYPE[] = "Landing Type";
}

/// A named joint between two of the rider's bones.
struct CharacterLimbJointInfo {
    std::string name;
    Ref<HingeJoint2D> joint2D;

    LUM_RECORD(CharacterLimbJointInfo)
};

/// A named limb solver with the target it reaches for.
struct CharacterLimbIKSolverInfo {
    std::string name;
    Ref<LimbSolver> solver;
    Ref<SceneObject> target;

    LUM_RECORD(CharacterLimbIKSolverInfo)
};

/// One state of the rider; it stands still through a pause.
class CharacterState : public DisabledWhilePaused {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() {}

protected:
    void OnCreate() override;

    Ref<Character> character;
    /// The bike the rider sat on as the state began.
    Ref<Motorbike> vehicle;

    LUM_TYPE(CharacterState)
};

/// Something that runs beside the rider's state.
class CharacterBehaviour : public DisabledWhilePaused {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() {}

    LUM_TYPE(CharacterBehaviour)
};

/// The rider on the motorbike: a ragdoll of bones whose bodies follow an animated pose while it
/// rides, with hands and feet held to the bike, and that goes limp when it is thrown off. Its
/// states turn what the track does to it into requests to the player.
class Character : public Behaviour, public IPauseable, public ISceneRider {
public:
    enum class InvulnerableOption { LASER = 1, SAW = 2, IMPACT = 4 };
    enum class BoneType { HEAD = 0, LEFT_ARM = 1, RIGHT_ARM = 2, LEFT_LEG = 3, RIGHT_LEG = 4 };

    std::vector<Ref<Template>> ImpactMessageTemplates;
    Ref<Template> SawDamageMessageTemplate;
    Ref<Template> TrickEffectTemplate;
    bool isVelocityClamped = true;
    float angularVelocityMax = 50;
    float linearVelocityMax = 20;
    bool isAttachedToVehicle = false;
    bool isAvailable = true;
    /// `InvulnerableOption` flags.
    int invulnerableOption = 0;
    /// The seat, in the chassis' space.
    Vector3 vehicleAttachLocalPosition;
    std::vector<Ref<Body2D>> rigidBodies;
    std::vector<Ref<CharacterLimbConstraint>> limbConstraints;
    Ref<Body2D> spineRigidBody;
    std::vector<Ref<SceneObject>> boneTransforms;
    std::vector<CharacterLimbJointInfo> limbJoints;
    std::vector<CharacterLimbIKSolverInfo> limbSolvers;
    Ref<CharacterPoseAnimation> poseAnimation;
    Ref<CharacterEyes> eyes;
    std::vector<Ref<SceneObject>> inHandObjects;
    Ref<SceneObject> mouthObject;
    Ref<LimbRig> ikManager;
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    Ref<SortingGroup> sortingGroup;
    /// In the space of the bike's hand anchor.
    Vector3 leftHandTargetOffset;
    Vector3 rightHandTargetOffset;
    /// In the space of the bike's foot anchor.
    Vector3 leftFootTargetOffset;
    Vector3 rightFootTargetOffset;
    Ref<Material> defaultMaterial;
    Ref<Material> highlightMaterial;

    Ref<Motorbike> vehicle;
    std::vector<Ref<Collider2D>> colliders;
    /// Raised in each step in which the rider's body touches the ground and is kept from a crash.
    Event<> onBodyGrounded;

    bool IsRiderAvailable() const override { return isAvailable; }
    bool IsInvulnerableTo(InvulnerableOption option) const {
        return (invulnerableOption & int(option)) != 0;
    }

    // The seat and the pose.
    void AttachToVehicle(const Ref<Motorbike>& bike);
    void RemoveAttachedToVehicle();
    void LeanLeft() { MoveLean(-1, LeanSpeed); }
    void LeanRight() { MoveLean(1, LeanSpeed); }
    void LeanReset() { MoveLean(0, LeanResetSpeed); }
    void LifUp() { MoveLift(1, LeanSpeed); }
    void LiftRelease() { MoveLift(0, LeanResetSpeed); }
    void ResetAnimatorBlenderValues();
    void RemovePoseAnimation();
    void SetInHandObjectsVisible(bool value);

    // The rig by name.
    Ref<SceneObject> GetLimbTransform(std::string_view name) const;
    bool HasLimbTransform(std::string_view name) const;
    Ref<Body2D> GetLimbRigidBody(std::string_view name) const;
    bool HasLimbBody(std::string_view name) const;
    Ref<HingeJoint2D> GetLimbJoint(std::string_view name) const;
    bool HasLimbJoint(std::string_view name) const;
    const CharacterLimbIKSolverInfo& GetLimbIKSolver(std::string_view name) const;
    std::vector<Ref<LimbSolver>> GetLimbIKSolvers(const std::vector<std::string>& names) const;
    Ref<CharacterLimbConstraint> GetLimbConstraint(std::string_view name) const;
    Vector3 SpinePosition() const;

    // Limb solvers.
    void SetLimbIKSolversEnabled(bool value);
    void SetLimbIKSolverWeight(std::string_view name, float weight);
    void SetLimbIKSolverWeight(const std::vector<std::string>& names, float weight);
    void RemoveLimbIKSolvers(const std::vector<std::string>& names);
    void SetIKManagerWeight(float value);
    void BlendIKManagerWeight(float weight, float damping);
    void SetLimbSolverEffectsWeight(float weight);
    void SetLimbSolverEffectsEnabled(bool value);
    void UpdateLimbConstraints();

    // Bodies.
    void AddVelocity(Vector2 velocity, float angularVelocity);
    void SetVelocity(Vector2 velocity, float angularVelocity);
    void SetDrag(float linear, float angular);
    void SetKinematic();
    void SetDynamic();
    void SetPhysicsSimulated(bool value);
    void FlattenRigidBodies();
    void UpdateBodiesToTransform();
    void ClearForcesInJoints();
    void SetRigidBodiesParentTransform(const Ref<SceneObject>& parent);

    // Collisions and looks.
    void SetCollisionIgnoredWithHierachy(bool value);
    void SetCollisionIgnoredWithHierachy(const Ref<Collider2D>& collider, bool value);
    void SetIgnoreCollisionWith(const std::vector<Ref<Collider2D>>& others);
    void SetBodyDamageEnabled(bool value);
    void SetVisible(bool value);
    void SetSortingGroupEnabled(bool value);
    void SetSortingGroupOrder(const std::string& layerName, int order);
    void SetMaterial(const Ref<Material>& material);
    void PlayHighlight(Color color, float startValue, float endValue, float repeatDuration,
                       int repeatTotal, Action<> onComplete = {});
    void StopHighlight();
    void ShowImpactMessage(const Ref<Template>& message, Vector3 worldPoint);
    void ShowTrickParticleEffect();

    // States.
    template <std::derived_from<CharacterState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<CharacterState> CurrentState() const { return m_State.Get(); }
    template <class T>
    bool IsInState() const {
        return m_State.Is<T>();
    }
    template <std::derived_from<CharacterBehaviour> T>
    Ref<T> AddBehaviour(const std::function<void(T&)>& onBeforeStartup = {}) {
        return AddStartedBehaviour<T>(*this, onBeforeStartup);
    }
    void RemoveAllBehaviours();

    /// The bodies stop with the rider: seated, they would glide on at their last speed, away from
    /// the bike and through the track's triggers. A second pause, or a resume without a pause,
    /// changes nothing.
    void Pause() override;
    void Resume() override;

private:
    static constexpr float LeanSpeed = 7;
    static constexpr float LeanResetSpeed = 5;

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void MoveLean(float target, float speed);
    void MoveLift(float target, float speed);
    void MoveAnimatorValue(const char* name, float target, float speed);
    void FollowBike();

    StateSlot<CharacterState> m_State;
    /// What a pause took out of the simulation.
    std::vector<Ref<Body2D>> m_PausedBodies;
    bool m_IsPaused = false;

    LUM_TYPE(Character)
};

/// Riding: the rider answers the track's triggers and hazards.
class CharacterActiveState : public CharacterState {
public:
    void Startup() override;

    void OnEventDamageCollision(DamageCollision collision);
    void OnEventHitByLaser(Ref<Component> laser);
    void OnEventVatHit(Ref<Component> vat);
    void OnEventDeathAreaHit(Ref<Component> trigger);
    void OnEventCheckpointReached(Ref<Component> trigger);
    void OnGameStartReached(Ref<Component> trigger);
    void OnEventReachedEndGoal(Ref<Component> trigger);

private:
    void Crash(CrashOption option);
    void ShowRandomImpactMessage(Vector2 point);
    void BreakObject(const Ref<SceneObject>& object);

    LUM_TYPE(CharacterActiveState)
};

/// Thrown off: a limp body flung with the bike's momentum, its joints held within their limits.
class CharacterRagdollState : public CharacterState {
public:
    float bounceForce = 0;

    void Startup() override;
    void Pause() override;
    void Resume() override;

private:
    void OnPhysicsStep() override;
    void Fling();

    LUM_TYPE(CharacterRagdollState)
};

/// Through the exit: a victory pose, sitting straight.
class CharacterPassedLevelState : public CharacterState {
public:
    void Startup() override;

private:
    void OnFrame() override;

    LUM_TYPE(CharacterPassedLevelState)
};

/// The ride failed: the rider sits idle and straight.
class CharacterFailedLevelState : public CharacterState {
public:
    void Startup() override;

private:
    void OnFrame() override;

    LUM_TYPE(CharacterFailedLevelState)
};

class CharacterInActiveState : public CharacterState {
public:
    void Startup() override {}

    LUM_TYPE(CharacterInActiveState)
};

/// A part of the rider that feels the ground and obstacles.
class CharacterBodyDamage : public DamageContactReporter {
private:
    bool Reports(const Ref<SceneObject>& other) const override;
    Ref<SceneObject> Receiver() const override;

    LUM_TYPE(CharacterBodyDamage)
};

/// Keeps the collider of its object off for a while, then switches it on and goes.
class CharacterCollider2DActivator : public Behaviour {
public:
    float passedTime = 0;
    float waitTime = 0;
    Ref<Collider2D> currentCollider;

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(CharacterCollider2DActivator)
};

}
