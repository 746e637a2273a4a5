#pragma once

#include "minigames/escape_ride/character.h"
#include "minigames/framework/effects/eye_blinker.h"

namespace Engine {
class Animator;
}

namespace Dudu::Gorvane::EscapeQuelmont {

class CharacterAnimatorBlender;

/// One of the hidden skeleton's own limb solvers, whose target its animations move.
struct CharacterAniamtorLimbIKSolverInfo {
    std::string name;
    Ref<LimbSolver> solver;
    Ref<SceneObject> target;

    LUM_RECORD(CharacterAniamtorLimbIKSolverInfo)
};

/// Copies the pose of a hidden, animated skeleton onto the rider's bones, blended bone by bone,
/// parents first.
class CharacterAnimatorBlender : public Behaviour, public IPauseable {
public:
    Ref<Character> character;
    Ref<Animator> currentAnimator;
    std::vector<Ref<SceneObject>> boneTransforms;
    std::vector<CharacterAniamtorLimbIKSolverInfo> ikLimbSolvers;
    bool setDefaultPoseOnStart = false;

    /// Plays the state from its start, a tenth of a second in.
    void SetClipName(const std::string& name);
    void BlendBoneTransform(float weight);
    void BlendBoneTransform(const std::vector<std::string>& names, float weight);
    void BlendBoneTransform(std::string_view name, float weight);
    bool ContainsBlendBoneTransform(std::string_view name) const;
    const CharacterAniamtorLimbIKSolverInfo* GetLimbSolver(std::string_view name) const;
    bool ContainsCharacterIKTarget(std::string_view name) const;
    void UpdateCharacterIKTargets(const std::vector<std::string>& names);
    void UpdateCharacterIKTargets();
    void SetCharacterIKSolversEnabled(bool value);
    void SetCharacterIKManagerWeight(float weight);
    void SetCharacterIKSolverWeight(const std::vector<std::string>& names, float weight);
    void BlendCharacterIKManagerWeight(float weight, float damping);
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;

    std::unordered_map<std::string, Ref<SceneObject>> animatorBoneTransformDictionary;
    std::unordered_map<std::string, size_t> ikLimbSolversDictionary;

    LUM_TYPE(CharacterAnimatorBlender)
};

/// One pose of the rider: it picks an animation and blends the bones toward it.
class CharacterPoseState : public DisabledWhilePaused {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() {}
    /// The end of the pose's animation.
    virtual void OnAnimEventPlayComplete() {}

protected:
    void OnCreate() override;
    /// Moves the blend weight toward 1 by `rate`, and gives it.
    float StepWeight(float rate);

    Ref<CharacterPoseAnimation> poseAnimation;
    Ref<CharacterAnimatorBlender> blender;
    Ref<Character> character;
    float weight = 0;

    LUM_TYPE(CharacterPoseState)
};

/// The rider's poses, one at a time, and the hooks of the animations' events.
class CharacterPoseAnimation : public DisabledWhilePaused {
public:
    Ref<Character> character;
    Ref<CharacterAnimatorBlender> animatorBlender;

    template <std::derived_from<CharacterPoseState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    template <class T>
    bool IsInState() const {
        return m_State.Is<T>();
    }
    void SetIdle();
    void RemoveAnimationBlender();

    void OnAnimEventEyesClosed();
    void OnAnimEventEyesOpen();
    void OnShowInHandObject();
    void OnHideInHandObject();
    void OnAnimEventPlayComplete();

private:
    StateSlot<CharacterPoseState> m_State;

    LUM_TYPE(CharacterPoseAnimation)
};

class CharacterIdlePoseState : public CharacterPoseState {
public:
    void Startup() override;

private:
    void OnLateFrame() override;

    LUM_TYPE(CharacterIdlePoseState)
};

/// On one wheel: the arms, tail, jacket, hair, head and spine follow the wheelie's animation.
class CharacterWheeliePoseState : public CharacterPoseState {
public:
    void Startup() override;
    void Shutdown() override;
    void OnAnimEventPlayComplete() override;

private:
    void OnLateFrame() override;

    LUM_TYPE(CharacterWheeliePoseState)
};

/// A pose of the whole body, played once: the limbs leave the bike's hold while it plays, every
/// bone follows the animation, and the rider goes back to idle when it ends.
class CharacterWholeBodyPoseState : public CharacterPoseState {
public:
    void Shutdown() override;
    void OnAnimEventPlayComplete() override;

protected:
    /// Starts the animation of `trigger` and lets go of the limbs.
    void Play(const char* trigger);
    void OnLateFrame() override;

    LUM_TYPE(CharacterWholeBodyPoseState)
};

/// A trick in the air, which lands when the ground comes near on the way down.
class CharacterAirTrickPoseState : public CharacterWholeBodyPoseState {
public:
    void Startup() override;
    void OnAnimEventPlayComplete() override;

private:
    void OnLateFrame() override;

    bool hasCompleted = false;

    LUM_TYPE(CharacterAirTrickPoseState)
};

class CharacterLandingPoseState : public CharacterWholeBodyPoseState {
public:
    void Startup() override;

    LUM_TYPE(CharacterLandingPoseState)
};

class CharacterVictoryPoseState : public CharacterWholeBodyPoseState {
public:
    void Startup() override;

    LUM_TYPE(CharacterVictoryPoseState)
};

/// Holds a ragdoll bone within angle limits of its parent, and out of the ground.
class CharacterLimbConstraint : public RestoredAfterPause {
public:
    enum ConstraintOption { POSITION = 1, ROTATION = 2 };

    /// `ConstraintOption` flags.
    int options = POSITION;
    int priority = 0;
    float minAngle = -10;
    float maxAngle = 10;
    bool isPositionFixed = false;
    bool isRotationFixed = false;
    /// The rest pose, in the parent's space.
    Vector3 localPosition;
    float localAngle = 0;
    Ref<SceneObject> relativeTransform;
    Ref<Body2D> currentRigidBody;
    bool autoUpdate = true;
    bool showGizmos = false;

    void ApplySolver();
    void ResetToStart();
    /// Takes the present pose as the rest pose.
    void Invalidate();

private:
    void OnPhysicsStep() override;
    void LimitRotation();
    void LimitPosition();
    void MoveBody();
    /// In a developer's run with `showGizmos`: the line from the parent to the bone in red, and
    /// from the parent a unit line at each angle limit in green, at the bone's angle in blue and
    /// at its rest angle in white.
    void DrawLimits() const;

    LUM_TYPE(CharacterLimbConstraint)
};

/// The base of what moves a limb solver's target.
class CharacterLimbSolverEffect : public Behaviour {
public:
    float weight = 1;

    LUM_TYPE(CharacterLimbSolverEffect)
};

/// Swings a target while a reference bone moves, and lets it settle when the bone rests.
class CharacterLimbSolverVelocityEffect : public CharacterLimbSolverEffect, public IPauseable {
public:
    Ref<SceneObject> anchorTransform;
    Ref<SceneObject> resetTransform;
    Ref<SceneObject> referenceTransform;
    Vector3 direction{0, 1, 0};
    /// Radians.
    float position = 0;
    float offsetDistance = 0;
    float positionDeltaDivisor = 0.1f;
    float rotationDeltaDivisor = 0.1f;
    float blendingDamping = 20;
    float blending = 1;
    float speed = 10;
    float minDistance = 0.1f;
    /// Degrees.
    float minAngle = 5;

    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Vector3 lastPosition;
    Quaternion lastRotation;
    Vector3 originPosition;
    bool isPaused = false;
    bool wasPauseEnabled = false;

    LUM_TYPE(CharacterLimbSolverVelocityEffect)
};

/// Swings a bone to and fro, carrying the bodies of the chain below it.
class CharacterLegSwing : public RestoredAfterPause {
public:
    float position = 0;
    float swingSpeed = 2;
    float weight = 1;
    float minAngle = -50;
    float maxAngle = 50;
    int chainLength = 2;

    /// Degrees the swing aims for at its present place in the swing.
    float TargetAngle() const;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    std::vector<Ref<Body2D>> connectedBodies;
    Ref<Body2D> currentRigidBody;

    LUM_TYPE(CharacterLegSwing)
};

/// Turns a bone round and round, carrying the bodies of the chain below it.
class CharacterArmRotator : public Behaviour {
public:
    /// Degrees a second.
    float spinSpeed = 2;
    float weight = 1;
    int chainLength = 2;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    std::vector<Ref<Body2D>> connectedBodies;
    Ref<Body2D> currentRigidBody;

    LUM_TYPE(CharacterArmRotator)
};

/// The rider's eyes, which blink now and then.
class CharacterEyes : public EyeBlinker {
public:
    Ref<SceneObject> blinkEyeObject;
    Ref<SceneObject> eyesObject;

    CharacterEyes();
    void CloseEyes() { SetClosed(); }
    void OpenEyes() { SetOpen(); }
    void PlayBlinking();
    void StopBlinking() { canBlink = false; }

private:
    void ShowEyes(bool open) override;

    LUM_TYPE(CharacterEyes)
};

}
