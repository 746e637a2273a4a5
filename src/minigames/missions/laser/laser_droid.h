#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/missions/laser/laser_data.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}

namespace Dudu {
class AudioChannel;
class AudioPlayer;
}

// The droid that the player steers through the laser rooms, one tile a step.
namespace Dudu::MissionLaser {

class Character;

/// The glow under the droid.
class CharacterFloorLights : public Behaviour {
public:
    Ref<SpriteRenderer> spriteRenderer;
    float onAlpha = 0.8f;

    /// Stops any fade.
    void SetAlpha(float alpha);
    void FadeIn(float duration);
    void FadeOut(float duration);

private:
    void OnCreate() override;

    LUM_TYPE(CharacterFloorLights)
};

/// The droid's shadow.
class CharacterShadow : public Behaviour {
public:
    Ref<SpriteRenderer> spriteRenderer;
    float onAlpha = 0.6f;

    void SetColor(Color color);
    void SetAlpha(float alpha);
    void FadeOut(float duration);
    /// Over half a second.
    void TransitionShadowColor(Color color);

private:
    void OnCreate() override;

    LUM_TYPE(CharacterShadow)
};

/// One thing the droid is doing.
class CharacterState : public Behaviour {
public:
    Ref<Character> character;

    virtual void Startup() {}
    virtual void Shutdown() {}

protected:
    void OnCreate() override;

private:
    LUM_TYPE(CharacterState)
};

class CharacterIdleState : public CharacterState {
public:
    bool canLookAround = false;
    float passedTime = 0;

    void Startup() override;
    void Shutdown() override;
    void OnAnimEventLookAtIdleWait();
    void OnAnimEventLookAtIdleComplete();

private:
    void OnFrame() override;

    RoutineHandle m_WaitRoutine;

    LUM_TYPE(CharacterIdleState)
};

/// One step: a straight slide of `distance` along `moveDirection` in 0.2 s, turning to face it on
/// the way, or a hop on the spot where the way is blocked.
class CharacterMoveState : public CharacterState {
public:
    Action<> onComplete;
    Vector3 startPosition;
    Vector3 targetPosition;
    Vector3 moveDirection;
    float distance = 1;
    float passedTime = 0;
    float moveTime = 0.2f;
    float rotationTime = 0.125f;
    bool isCompleted = false;
    Quaternion startRotation;
    Quaternion targetRotation;

    void Startup() override;
    void Shutdown() override;
    void OnAnimEventJumpLanded();

private:
    void OnFrame() override;

    LUM_TYPE(CharacterMoveState)
};

/// Hit by a hazard: the droid jolts, the hazards stop, and after a moment a life is lost. Its
/// clock waits while the game is paused.
class CharacterShockedState : public CharacterState, public IPauseable {
public:
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }
    float passedTime = 0;
    Ref<SceneObject> effectObject;
    std::vector<Ref<AudioChannel>> audioChannels;

    void Startup() override;
    void Shutdown() override;
    void OnAnimDeathShutdownEnded();

private:
    void OnFrame() override;

    LUM_TYPE(CharacterShockedState)
};

/// Dropped through a trapdoor. Its clock waits while the game is paused.
class CharacterFallState : public CharacterState, public IPauseable {
public:
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }
    float passedTime = 0;

    void Startup() override;
    void OnAnimEventFallComplete();

private:
    void OnFrame() override;

    LUM_TYPE(CharacterFallState)
};

/// Plugged into the terminal, sending its data.
class CharacterDataUploadState : public CharacterState {
public:
    Action<> onComplete;
    Ref<SceneObject> effectObject;

    void Startup() override;
    void Shutdown() override;
    void OnAnimEventDataUploadStarted();
    void OnAnimEventDataUploadConnected();

private:
    void StartUpload();

    LUM_TYPE(CharacterDataUploadState)
};

/// The droid's dance at the end of a level.
class CharacterVictoryState : public CharacterState {
public:
    /// Each listener in the order added.
    Event<> onComplete;
    Ref<SceneObject> effectObject;

    void Startup() override;
    void Shutdown() override;
    void OnAnimEventVictoryStarted();
    void OnAnimEventVictoryComplete();

private:
    LUM_TYPE(CharacterVictoryState)
};

/// Down, waiting to be replaced.
class CharacterInActiveState : public CharacterState {
private:
    void OnCreate() override;

    LUM_TYPE(CharacterInActiveState)
};

/// The droid. It moves only by its states, and refuses every change of state while one of them
/// holds it locked.
class Character : public Behaviour {
public:
    Ref<Template> ShockedEffectTemplate;
    Ref<Template> TransmittingDataEffectTemplate;
    Ref<Template> SparkleParticleEffectTemplate;
    bool isMoving = false;
    /// Hazards act only on a live droid.
    bool isAlive = true;
    bool canMove = true;
    /// A step never ends below this depth.
    float minZ = -30;
    float furthestZ = -30;
    /// The height at which the droid stands.
    float floorY = 0.012f;
    float jumpAudioPitch = 1;
    float jumpAudioVolume = 0.4f;
    bool isStateLocked = false;
    Ref<Animator> currentAnimator;
    Ref<SceneObject> currentTransform;
    Ref<SceneObject> rootJointTransform;
    Ref<SceneObject> bodyJointTransform;
    Ref<SceneObject> headJointTransform;
    Ref<SceneObject> badgeTransform;
    Ref<CharacterFloorLights> floorLights;
    Ref<CharacterShadow> shadow;
    Vector3 facingDirection = Vector3::Forward;
    Ref<AudioPlayer> audioPlayer;

    /// None while the state is locked.
    template <std::derived_from<CharacterState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        if (isStateLocked)
            return {};
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState();
    Ref<CharacterState> GetState() const { return m_State.Get(); }
    template <class T>
    Ref<T> GetStateAs() const {
        return m_State.Get().As<T>();
    }

    void ResetToStart();
    void AddBadge(Ref<Template> badge);
    Ref<AudioChannel> PlayAudio(std::string_view name, float volume, float pitch);
    void SetVisible(bool isVisible);
    /// Whether nothing solid stands within `distance`.
    bool CanMoveInDirection(Vector3 direction, float distance) const;
    void TurnToDirection(float angle, float duration, Action<> onComplete);
    void SnapToFloorPosition();
    void SetMinMoveZ(float z) { minZ = z; }
    void SetShocked();
    void SetFall();
    /// The hazards about the droid: those of the level, or of the room when it runs alone.
    void FreezeHazards() const;
    /// Reports the lost life, or asks for a new droid when the room runs alone.
    void ReportDown() const;

    // The animation's events, which every state may answer.
    void OnAnimEventJumpLanded() {}
    void OnAnimEventJumpEnded() {}
    void OnAnimEventIdleComplete() {}
    void OnAnimEventLookAtIdleWait() {}
    void OnAnimEventLookAtIdleComplete() {}
    void OnAnimEventFallComplete() {}
    void OnAnimDeathShutdownStarted() {}
    void OnAnimDeathShutdownEnded() {}
    void OnAnimEventDeathComplete() {}
    void OnAnimEventDataUploadStarted() {}
    void OnAnimEventDataUploadConnected() {}
    void OnAnimEventVictoryStarted() {}
    void OnAnimEventVictoryComplete() {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    StateSlot<CharacterState> m_State;
    Vector3 m_OriginPosition;
    Quaternion m_OriginRotation;
    Vector3 m_OriginRootJointPosition;

    LUM_TYPE(Character)
};

/// A line on the floor, sized for a room's layout.
class MovementPathLine : public Behaviour {
public:
    static constexpr float maxLength = 9;

    Ref<SceneObject> start;
    Ref<SceneObject> end;
    Ref<SceneObject> line;
    float length = 11;
    float unitScaleFactor = 1;
    Vector3 startOriginPosition;
    Vector3 endOriginPosition;
    Vector3 middleOriginScale = Vector3::One;

    /// Takes its three parts and their rest poses anew.
    void TakeParts();
    void Refresh();

private:
    LUM_TYPE(MovementPathLine)
};

}
