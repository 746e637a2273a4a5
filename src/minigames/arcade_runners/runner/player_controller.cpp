/*
 * Drives the runner from frame to frame: once the start animation is over, OnFrame moves it,
 * raises its speed and turns input into strafes, jumps and dives. Each manoeuvre is a routine that
 * raises a state flag and lowers it after a set time, and starting one may stop another so that
 * their flags don't clash. The runner's own object travels along z, while the holder `player`
 * shifts sideways beneath it. Reset must have run before a run can move, because only Reset starts
 * the timer that OnFrame waits for.
 */
#include "minigames/arcade_runners/runner/player_controller.h"

#include "avatar/mesh/blank_avatar_mesh.h"
#include "engine/animation/animator/animator.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/search.h"
#include "hub/audio/audio_manager.h"
#include "minigames/arcade_runners/runner/cameras.h"
#include "minigames/arcade_runners/runner/pickup.h"
#include "minigames/arcade_runners/runner/play_screen.h"
#include "minigames/arcade_runners/runner/runner_manager.h"
#include "minigames/arcade_runners/runner/track_generator.h"

LUM_DESCRIBE_RECORD(ArcadeRunners::KRVRunner::PlayerControllerDefaultData,
                    Fields(m_PlayerPosition, m_PlayerRotation, m_HolderPosition, m_HolderRotation))
LUM_DESCRIBE(
    ArcadeRunners::KRVRunner::KRVPlayerController, Engine::Behaviour,
    Fields(player, m_Manager, m_Animator, m_Collider, m_CameraController, m_UI, m_YsoldeMesh,
           m_PlayerAvatar, m_StartSpeed, m_Acceleration, m_MaxSpeed, m_StrafeSpeed,
           m_AnimationLength_Strafe, m_AnimationLength_Jump, m_AnimationLength_Dive,
           m_SwipeDeltaThreshold, m_StartAnimDuration, m_MaxLives, m_PostCrashDuration,
           m_GodModeDuration, m_PostShieldGodMode, m_PostSprintGodMode, m_GodModeFlashDuration,
           m_PostCrashSpeed, m_PostDeathTimeout, m_HealthRegenDelay, m_TestingInvincible, OnDeath,
           m_MagnetCollider, m_MagnetPowerupDuration, m_SprintDuration, m_SprintMultiplier,
           m_ShieldEffects, m_SprintEffects, m_MagnetEffects, m_PostCollisionFX, m_PostShieldFX,
           m_PostCollisionFXDuration, m_PostShieldFXDuration, m_ObstacleCrashSFX, m_PlayerCrashSFX,
           m_MagnetSFX, m_ShieldSFX, m_SprintSFX, m_CheckpointSFX, m_EggCollectionSFX,
           m_JumpDuckSFX, m_ShieldBreakSFX),
    Watched(m_isGodMode, m_isStrafing, m_CurrSpeed, m_CurrentUnmodifiedSpeed, m_isDead, m_isJumping,
            m_isSliding, m_ShieldActive, m_isSprinting, m_isSlowed, m_CurrentLives,
            m_FinishedPlayingStartAnim, m_CoinsCollected, m_ObstaclesCollidedWith),
    Methods(ResizeColliderOnSlide, FinishSlide, StartGame, Reset, OnObstacleCollide, OnWallCollide))

namespace ArcadeRunners::KRVRunner {
namespace {

/// The capsule of a diving body, in the sensor's own space.
constexpr Vector3 SlideCapsuleCenter{0, -0.35f, 0};
constexpr float SlideCapsuleHeight = 0.3f;

// Reset lowers these because it also stops the routines that would have done so; a strafe cut
// short would otherwise leave its flag raised.
const std::vector<std::string> ClearedFlags = {"Screech",  "MoveLeft", "MoveRight",
                                               "MoveDown", "MoveUp",   "Sprint"};

}

Minigames::MinigameMedal KRVPlayerController::MedalFor(int score) {
    return Minigames::MedalForScore(score, GOLD_SCORE, SILVER_SCORE, BRONZE_SCORE);
}

// Records the capsule and the poses before any dive or run changes them. FinishSlide and Reset
// restore from these copies, and Reset does nothing until they exist.
void KRVPlayerController::OnCreate() {
    if (m_Collider)
        m_PlayerCapsuleCollider = m_Collider->GetComponent<CapsuleCollider>();
    if (m_PlayerCapsuleCollider) {
        m_CapsuleCenter = m_PlayerCapsuleCollider->GetCenter();
        m_CapsuleHeight = m_PlayerCapsuleCollider->GetHeight();
    }
    const Ref<SceneObject> own = GetObject();
    m_DefaultData = PlayerControllerDefaultData{own->GetLocalPosition(), own->GetLocalRotation(),
                                                player ? player->GetLocalPosition() : Vector3(),
                                                player ? player->GetLocalRotation() : Quaternion()};
}

void KRVPlayerController::OnStart() {
    if (m_Collider) {
        m_Collider->OnPickupCollide.Add(this, &KRVPlayerController::OnPickupCollide);
        m_Collider->OnObstacleCollide.Add(this, &KRVPlayerController::OnObstacleCollide);
        m_Collider->OnWallCollide.Add(this, &KRVPlayerController::OnWallCollide);
        m_Collider->OnCheckpointCollide.Add(this, &KRVPlayerController::OnCheckpointCollide);
    }
    // The magnet's sensor gets the pickup handler alone, so walls, obstacles and checkpoints it
    // touches cost and earn nothing.
    if (m_MagnetCollider)
        m_MagnetCollider->OnPickupCollide.Add(this, &KRVPlayerController::OnPickupMagnetCollide);
}

// Mirrors OnStart pair by pair. A handler added there needs its Remove here, since the sensors are
// separate components and may outlive this one.
void KRVPlayerController::OnDestroy() {
    if (m_Collider) {
        m_Collider->OnPickupCollide.Remove(this, &KRVPlayerController::OnPickupCollide);
        m_Collider->OnObstacleCollide.Remove(this, &KRVPlayerController::OnObstacleCollide);
        m_Collider->OnWallCollide.Remove(this, &KRVPlayerController::OnWallCollide);
        m_Collider->OnCheckpointCollide.Remove(this, &KRVPlayerController::OnCheckpointCollide);
    }
    if (m_MagnetCollider)
        m_MagnetCollider->OnPickupCollide.Remove(this, &KRVPlayerController::OnPickupMagnetCollide);
}

// Sets the speeds and swaps the stand-by mesh for the player's avatar. Lives, pose and the start
// timer are left to Reset.
void KRVPlayerController::StartGame() {
    InitialisePlayerController();
    if (m_PlayerAvatar) {
        m_PlayerAvatar->UpdateAppearance(m_Manager ? m_Manager->GetPlayerAvatarAppearanceData()
                                                   : nullptr);
        m_PlayerAvatar->ShowPlayerModel(true);
    }
    if (m_YsoldeMesh)
        m_YsoldeMesh->SetActive(false);
}

void KRVPlayerController::InitialisePlayerController() {
    // The generator is fetched once, on the first call that finds a manager. The speeds below are
    // set again on each call.
    if (!m_Initialised && m_Manager) {
        m_TrackGenerator = m_Manager->GetTrackGenerator();
        m_Initialised = true;
    }
    m_CurrSpeed = m_CurrentUnmodifiedSpeed = m_StartSpeed;
}

// Puts everything a run changes back to its first state. The order matters: power-ups are switched
// off first, routines are stopped after that, and the new start timer begins last.
void KRVPlayerController::Reset() {
    if (!m_DefaultData)
        return;
    m_isGodMode = m_isStrafing = m_isSlowed = m_isJumping = m_isSliding = m_isDead = false;
    m_CoinsCollected = m_ObstaclesCollidedWith = 0;
    m_CurrSpeed = m_CurrentUnmodifiedSpeed = m_StartSpeed;
    m_CurrentLives = m_MaxLives;

    EnableMagnet(false);
    EnableShield(false);
    // m_isSprinting is not among the flags cleared above, because this call needs to see it still
    // true in order to undo a running sprint.
    EnableSprint(false);

    GetObject()->SetLocalPosition(m_DefaultData->m_PlayerPosition);
    GetObject()->SetLocalRotation(m_DefaultData->m_PlayerRotation);
    if (player) {
        player->SetLocalPosition(m_DefaultData->m_HolderPosition);
        player->SetLocalRotation(m_DefaultData->m_HolderRotation);
    }
    // A dive may have been cut off with the capsule still shrunk.
    FinishSlide();

    if (m_Animator) {
        for (const std::string& flag : ClearedFlags)
            m_Animator->SetBool(flag, false);
        m_Animator->ResetTrigger("Death");
        m_Animator->Rebind();
        m_Animator->SetTrigger("Start");
    }

    m_FinishedPlayingStartAnim = false;
    // The routines that would stop these effects are themselves stopped just below, so the effects
    // are ended by hand.
    for (const Ref<Particles>& effect : {m_PostCollisionFX, m_PostShieldFX}) {
        if (effect)
            effect->Stop();
    }
    // Has to come before the start timer is begun, which it would otherwise stop as well. It also
    // cancels a pending PostDeathTimeout, so an old death can't finish the new run.
    StopRoutines();
    // A sprint that ended in the reset above began its god mode, which no run may inherit.
    m_isGodMode = false;
    StartRoutine(FinishStartAnimation());

    // God mode flashes the models by disabling them, and stopping it midway can leave them hidden.
    for (const Ref<SkinnedMeshRenderer>& model :
         GetComponentsInChildren<SkinnedMeshRenderer>(Search::WithInactive))
        model->SetEnabled(true);
}

// The regeneration handles go too, as they would only refer to stopped routines.
void KRVPlayerController::StopRoutines() {
    StopAllRoutines();
    m_RegenerationRoutines.clear();
}

Routine KRVPlayerController::FinishStartAnimation() {
    co_await Seconds(m_StartAnimDuration);
    m_FinishedPlayingStartAnim = true;
}

bool KRVPlayerController::IsPlaying() const {
    return m_Manager && m_Manager->IsGamePlaying();
}

float KRVPlayerController::GetDistanceTraveled() const {
    const float start = m_DefaultData ? m_DefaultData->m_PlayerPosition.z : 0;
    return GetObject()->GetPosition().z - start;
}

Ref<SceneObject> KRVPlayerController::GetColliderTransform() const {
    return m_Collider ? m_Collider->GetObject() : nullptr;
}

// Death freezes the runner through this test alone: the speeds keep their values, but nothing
// applies them.
void KRVPlayerController::OnFrame() {
    if (!IsPlaying() || !m_FinishedPlayingStartAnim || m_isDead)
        return;
    Move();
    Accelerate();
    StayOnTheGround();
    ReadInput();
}

void KRVPlayerController::Move() {
    GetObject()->MoveBy({0, 0, m_CurrSpeed * Time::Delta()});
}

// The base speed keeps growing through sprints and crashes, while m_CurrSpeed follows it only when
// neither is active. With the default values it climbs from 16 to 28 in (28 - 16) / 0.25 = 48
// seconds.
void KRVPlayerController::Accelerate() {
    if (m_CurrentUnmodifiedSpeed < m_MaxSpeed)
        m_CurrentUnmodifiedSpeed += m_Acceleration * Time::Delta();
    if (!m_isSprinting && !m_isSlowed)
        m_CurrSpeed = m_CurrentUnmodifiedSpeed;
}

// Acts only when the holder has sunk below zero in its parent's space; at zero or above its height
// is left alone.
void KRVPlayerController::StayOnTheGround() {
    if (!player || player->GetLocalPosition().y >= 0 || !m_TrackGenerator)
        return;
    const Vector3 at = GetObject()->GetPosition();
    Vector3 local = player->GetLocalPosition();
    local.y = m_TrackGenerator->GetGroundHeightAtPosition(at.x, at.y, at.z);
    player->SetLocalPosition(local);
}

// Takes at most one action a frame, in the order left, right, up, down. A refused strafe still
// uses up the frame.
void KRVPlayerController::ReadInput() {
    const std::span<const Touch> touches = Input::GetTouches();
    const Vector2 swipe = touches.empty() ? Vector2() : touches.front().movement;
    // The larger axis of the first touch's movement decides, and a tie goes sideways: with a
    // threshold of 10, (12, 12) strafes right but (12, 14) jumps. Without a touch the swipe is
    // zero and only the keys count.
    const bool sideways = touches.empty() || std::abs(swipe.y) <= std::abs(swipe.x);

    if (Input::WasPressed(Key::Left) || (sideways && swipe.x < -m_SwipeDeltaThreshold)) {
        TryStrafe(-1);
        return;
    }
    if (Input::WasPressed(Key::Right) || (sideways && swipe.x > m_SwipeDeltaThreshold)) {
        TryStrafe(1);
        return;
    }
    if (Input::WasPressed(Key::Up) || swipe.y > m_SwipeDeltaThreshold) {
        if (!m_isJumping)
            m_JumpRoutine = StartRoutine(Jump(), "Jump");
        return;
    }
    if (Input::WasPressed(Key::Down) || swipe.y < -m_SwipeDeltaThreshold) {
        if (!m_isSliding)
            m_DiveRoutine = StartRoutine(Dive(), "Dive");
    }
}

// Starts a move of one lane and returns whether it did. It refuses at the outer lane, during
// another strafe, or when the ray hits something within one lane's width.
bool KRVPlayerController::TryStrafe(int direction) {
    const float lane = m_TrackGenerator ? m_TrackGenerator->GetDistanceBetweenLanes() : 4;
    // Rounding hides small drift: with lanes 4 apart, an x of -3.9 counts as -4, the left edge.
    const float x = std::round(player->GetLocalPosition().x);
    const bool atTheEdge = direction < 0 ? x <= -lane : x >= lane;
    if (atTheEdge || m_isStrafing)
        return false;
    // From the avatar holder, whose lane it leaves: from the runner's own middle the ray would
    // refuse a way into the middle lane whenever the far lane is walled.
    const Vector3 from = player->GetPosition();
    if (Physics3D::Raycast(Ray(from, GetObject()->GetRight() * float(direction)), lane))
        return false;
    m_isStrafing = true;
    // StrafeTo reads this handle to learn who releases the lock. It is stopped here so that an
    // airborne or diving strafe, which starts no ending, is released by StrafeTo itself.
    m_StrafeEnding.Stop();
    if (!m_isJumping && !m_isSliding) {
        // On the ground the lock lasts as long as the strafe animation.
        if (m_Animator)
            m_Animator->SetBool(direction < 0 ? "MoveLeft" : "MoveRight", true);
        m_StrafeEnding = StartRoutine(direction < 0 ? LeftStrafeEnding() : RightStrafeEnding());
    }
    StartRoutine(StrafeTo(lane * float(direction), 0, 0), "StrafeTo");
    return true;
}

Routine KRVPlayerController::LeftStrafeEnding() {
    co_await Seconds(m_AnimationLength_Strafe);
    m_isStrafing = false;
    if (m_Animator)
        m_Animator->SetBool("MoveLeft", false);
}

Routine KRVPlayerController::RightStrafeEnding() {
    co_await Seconds(m_AnimationLength_Strafe);
    m_isStrafing = false;
    if (m_Animator)
        m_Animator->SetBool("MoveRight", false);
}

// Moves the holder by dx at a pace that scales with dx: a lane of 4 at the default m_StrafeSpeed
// of 4 gives 16 units a second, so the change takes about 0.25 seconds.
Routine KRVPlayerController::StrafeTo(float dx, float dy, float dz) {
    const Ref<SceneObject> holder = player;
    const float target = holder->GetLocalPosition().x + dx;
    const auto isShort = [&] {
        const float x = holder->GetLocalPosition().x;
        return dx < 0 ? x > target : x < target;
    };
    while (isShort()) {
        holder->SetLocalPosition(holder->GetLocalPosition() +
                                 Vector3(dx, dy, dz) * (Time::Delta() * m_StrafeSpeed));
        co_await NextFrame();
    }
    // The last step usually overshoots. Snapping to the target keeps the error from adding up over
    // many strafes, which TryStrafe's edge test relies on.
    Vector3 landed = holder->GetLocalPosition();
    landed.x = target;
    holder->SetLocalPosition(landed);
    // On the ground the move is done in about 0.25 seconds but the lock holds for
    // m_AnimationLength_Strafe, 0.5 by default, so the ending routine clears it.
    if (!m_StrafeEnding)
        m_isStrafing = false;
}

// May interrupt a dive. Only the flag and the animator change here; the holder's position is not
// touched.
Routine KRVPlayerController::Jump() {
    m_isJumping = true;
    m_isSliding = false;
    if (m_Animator) {
        m_Animator->SetTrigger("MoveUp");
        m_Animator->ResetTrigger("MoveDown");
    }
    // Left running, the old dive would later clear m_isSliding, perhaps in the middle of a newer
    // dive. The capsule is restored at once instead of waiting for the dive clip to call
    // FinishSlide.
    m_DiveRoutine.Stop();
    FinishSlide();
    PlaySound(m_JumpDuckSFX);
    co_await Seconds(m_AnimationLength_Jump);
    m_isJumping = false;
}

// The counterpart of Jump, which it may interrupt. m_isSliding lets PlayerCollider pass
// slideToEvade obstacles, while the capsule's size is changed separately by the clip through
// ResizeColliderOnSlide.
Routine KRVPlayerController::Dive() {
    m_isJumping = false;
    m_isSliding = true;
    if (m_Animator) {
        m_Animator->SetTrigger("MoveDown");
        m_Animator->ResetTrigger("MoveUp");
    }
    m_JumpRoutine.Stop();
    PlaySound(m_JumpDuckSFX);
    co_await Seconds(m_AnimationLength_Dive);
    m_isSliding = false;
}

void KRVPlayerController::ResizeColliderOnSlide() {
    if (!m_PlayerCapsuleCollider)
        return;
    m_PlayerCapsuleCollider->SetCenter(SlideCapsuleCenter);
    m_PlayerCapsuleCollider->SetHeight(SlideCapsuleHeight);
}

void KRVPlayerController::FinishSlide() {
    if (!m_PlayerCapsuleCollider)
        return;
    m_PlayerCapsuleCollider->SetCenter(m_CapsuleCenter);
    m_PlayerCapsuleCollider->SetHeight(m_CapsuleHeight);
}

void KRVPlayerController::PlaySound(Ref<Hub::SoundDefinition> sound) {
    if (const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance(); audio && sound)
        audio->PlaySound(sound, GetObject());
}

}
