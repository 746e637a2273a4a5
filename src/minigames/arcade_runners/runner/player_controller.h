#pragma once

#include "minigames/arcade_runners/runner/player_collider.h"
#include "minigames/host/mini_game_type.h"

namespace Engine {
class Animator;
class CapsuleCollider;
class Particles;
}

namespace Avatar {
class BlankAvatarMesh;
}

namespace Hub {
class SoundDefinition;
}

namespace ArcadeRunners {
class KRVRunnerManager;
}

namespace ArcadeRunners::KRVRunner {

class KRVCameraController;
class KRV_Play_Screen;
class TrackGenerator;

/// Where the runner and its avatar holder stood when the scene began, to go back to at each run.
struct PlayerControllerDefaultData {
    Vector3 m_PlayerPosition;
    Quaternion m_PlayerRotation;
    Vector3 m_HolderPosition;
    Quaternion m_HolderRotation;

    LUM_RECORD(PlayerControllerDefaultData)
};

/// The runner: the flying mount with the player's avatar on it. It flies along +z ever faster while
/// the avatar holder (`player`) changes between three lanes, jumps and dives by swipe or arrow key.
/// It collects eggs and power-ups and loses a life on each obstacle; with none left it dies and,
/// a little later, hands the run's result to the hub. Movement and controls are in
/// player_controller.cpp, pickups and power-ups in player_pickups.cpp, crashes in
/// player_crashes.cpp.
class KRVPlayerController : public Behaviour {
public:
    static constexpr int GOLD_SCORE = 300;
    static constexpr int SILVER_SCORE = 100;
    static constexpr int BRONZE_SCORE = 50;

    Event<> OnDeath;

    static Minigames::MinigameMedal MedalFor(int score);

    void StartGame();
    void InitialisePlayerController();
    void Reset();
    /// Called by the dive clip: the body sensor shrinks to pass under things.
    void ResizeColliderOnSlide();
    /// Called at the end of the dive clip: the body sensor takes its shape from the scene again.
    void FinishSlide();

    void EnableMagnet(bool on);
    void EnableShield(bool on);
    void EnableSprint(bool on);
    void CollectCoin(int count);
    void Death();

    Ref<SceneObject> GetColliderTransform() const;
    Ref<SceneObject> GetPlayerTransform() const { return player; }
    bool IsDead() const { return m_isDead; }
    void SetDead(bool dead) { m_isDead = dead; }
    bool IsSliding() const { return m_isSliding; }
    bool IsJumping() const { return m_isJumping; }
    bool IsStrafing() const { return m_isStrafing; }
    bool IsGodMode() const { return m_isGodMode; }
    bool IsShieldActive() const { return m_ShieldActive; }
    float GetCurrentSpeed() const { return m_CurrSpeed; }
    float GetBaseSpeed() const { return m_CurrentUnmodifiedSpeed; }
    int GetCurrentLives() const { return m_CurrentLives; }
    int GetMaxLives() const { return m_MaxLives; }
    float GetHealthRegenDelay() const { return m_HealthRegenDelay; }
    bool IsSprinting() const { return m_isSprinting; }
    bool HasFinishedStartAnimation() const { return m_FinishedPlayingStartAnim; }
    int GetCoinsCollected() const { return m_CoinsCollected; }
    int GetObstaclesCollidedWith() const { return m_ObstaclesCollidedWith; }
    bool IsPlaying() const;
    float GetDistanceTraveled() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;

    void Move();
    void Accelerate();
    void StayOnTheGround();
    void ReadInput();
    bool TryStrafe(int direction);
    void PlaySound(Ref<Hub::SoundDefinition> sound);
    void StopRoutines();

    Routine LeftStrafeEnding();
    Routine RightStrafeEnding();
    Routine StrafeTo(float dx, float dy, float dz);
    Routine Jump();
    Routine Dive();
    Routine FinishStartAnimation();

    void OnPickupCollide(Ref<KRVPickup> pickup);
    void OnPickupMagnetCollide(Ref<KRVPickup> pickup);
    void OnCheckpointCollide();
    Routine EnableMagnetForDuration();
    Routine EnableSprintForDuration();

    void OnWallCollide();
    void OnObstacleCollide();
    Routine EnableGodmodeForDuration(float duration);
    Routine PostCrashSlow();
    Routine PostCrashFX();
    Routine PostShieldFX();
    Routine RegenerateHealthAfterDelay();
    Routine PostDeathTimeout();
    void StartGodMode(float duration);

    Ref<SceneObject> player;
    Ref<KRVRunnerManager> m_Manager;
    Ref<Animator> m_Animator;
    Ref<PlayerCollider> m_Collider;
    Ref<KRVCameraController> m_CameraController;
    Ref<KRV_Play_Screen> m_UI;
    Ref<SceneObject> m_YsoldeMesh;
    Ref<Avatar::BlankAvatarMesh> m_PlayerAvatar;
    float m_StartSpeed = 16;
    float m_Acceleration = 0.25f;
    float m_MaxSpeed = 28;
    float m_StrafeSpeed = 4;
    float m_AnimationLength_Strafe = 0.5f;
    float m_AnimationLength_Jump = 0.3f;
    float m_AnimationLength_Dive = 0.3f;
    float m_SwipeDeltaThreshold = 10;
    float m_StartAnimDuration = 4.667f;
    int m_MaxLives = 2;
    float m_PostCrashDuration = 1;
    float m_GodModeDuration = 3;
    float m_PostShieldGodMode = 1;
    float m_PostSprintGodMode = 1;
    float m_GodModeFlashDuration = 0.2f;
    float m_PostCrashSpeed = 2;
    float m_PostDeathTimeout = 3;
    float m_HealthRegenDelay = 15;
    bool m_TestingInvincible = false;
    Ref<PlayerCollider> m_MagnetCollider;
    float m_MagnetPowerupDuration = 8;
    float m_SprintDuration = 5;
    float m_SprintMultiplier = 1.5f;
    Ref<SceneObject> m_ShieldEffects;
    Ref<SceneObject> m_SprintEffects;
    Ref<SceneObject> m_MagnetEffects;
    Ref<Particles> m_PostCollisionFX;
    Ref<Particles> m_PostShieldFX;
    float m_PostCollisionFXDuration = 1;
    float m_PostShieldFXDuration = 1;
    Ref<Hub::SoundDefinition> m_ObstacleCrashSFX;
    Ref<Hub::SoundDefinition> m_PlayerCrashSFX;
    Ref<Hub::SoundDefinition> m_MagnetSFX;
    Ref<Hub::SoundDefinition> m_ShieldSFX;
    Ref<Hub::SoundDefinition> m_SprintSFX;
    Ref<Hub::SoundDefinition> m_CheckpointSFX;
    Ref<Hub::SoundDefinition> m_EggCollectionSFX;
    Ref<Hub::SoundDefinition> m_JumpDuckSFX;
    Ref<Hub::SoundDefinition> m_ShieldBreakSFX;

    bool m_isGodMode = false;
    bool m_isStrafing = false;
    Ref<TrackGenerator> m_TrackGenerator;
    bool m_Initialised = false;
    float m_CurrSpeed = 0;
    float m_CurrentUnmodifiedSpeed = 0;
    Ref<CapsuleCollider> m_PlayerCapsuleCollider;
    /// The capsule as the scene made it, which the end of a dive restores.
    Vector3 m_CapsuleCenter;
    float m_CapsuleHeight = 0;
    std::optional<PlayerControllerDefaultData> m_DefaultData;
    bool m_isDead = false;
    bool m_isJumping = false;
    bool m_isSliding = false;
    bool m_ShieldActive = false;
    bool m_isSprinting = false;
    bool m_isSlowed = false;
    int m_CurrentLives = 2;
    bool m_FinishedPlayingStartAnim = false;
    int m_CoinsCollected = 0;
    int m_ObstaclesCollidedWith = 0;

    RoutineHandle m_JumpRoutine;
    RoutineHandle m_DiveRoutine;
    RoutineHandle m_StrafeEnding;
    RoutineHandle m_GodModeRoutine;
    RoutineHandle m_PostCrashSlowRoutine;
    std::vector<RoutineHandle> m_RegenerationRoutines;
    float m_SpeedBeforeCrash = 0;

    LUM_TYPE(KRVPlayerController)
};

}
