/*
 * Decides what a hit costs. The sensor's obstacle and wall events both end in OnObstacleCollide,
 * which ignores the hit, spends the shield or takes a life, and the last life leads to Death.
 * Timed routines carry the aftermath: god mode, slowdown, effects, regeneration and the hand-over
 * to the manager. They share flags with the sprint and the frame loop, so their handles are kept
 * where another method must cut them short.
 */
#include "engine/animation/animator/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/search.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/arcade_runners/runner/cameras.h"
#include "minigames/arcade_runners/runner/player_controller.h"
#include "minigames/arcade_runners/runner/runner_manager.h"

namespace ArcadeRunners::KRVRunner {
namespace {

/// Obstacle hits of the current run.
constexpr const char* ObstacleTrophy = "KRVQ_OBSTACLES";

}

void KRVPlayerController::OnWallCollide() {
    OnObstacleCollide();
}

// Hits during god mode or a sprint are not even counted. A shielded hit counts towards the trophy
// but costs no life and no speed.
void KRVPlayerController::OnObstacleCollide() {
    if (m_isGodMode || m_isSprinting)
        return;
    ++m_ObstaclesCollidedWith;
    Hub::TrophyProgress::Set(ObstacleTrophy, m_ObstaclesCollidedWith);

    if (m_ShieldActive) {
        StartGodMode(m_PostShieldGodMode);
        EnableShield(false);
        PlaySound(m_ShieldBreakSFX);
        StartRoutine(PostShieldFX(), "PostShieldFX");
        return;
    }

    StartGodMode(m_GodModeDuration);
    --m_CurrentLives;
    if (m_Animator)
        m_Animator->SetTrigger("Screech");
    m_PostCrashSlowRoutine = StartRoutine(PostCrashSlow(), "PostCrashSlow");
    StartRoutine(PostCrashFX(), "PostCrashFX");
    PlaySound(m_ObstacleCrashSFX);
    PlaySound(m_PlayerCrashSFX);
    if (m_CameraController)
        m_CameraController->CameraShake();

    // With two lives the first crash leaves one and starts a regeneration timer; a second before
    // that timer ends is fatal. Under m_TestingInvincible Death returns at once and the run goes
    // on.
    if (m_CurrentLives < 1) {
        if (!m_isDead)
            Death();
    } else {
        m_RegenerationRoutines.push_back(
            StartRoutine(RegenerateHealthAfterDelay(), "RegenerateHealthAfterDelay"));
    }
}

// The older routine is stopped so that its end can't clear m_isGodMode while the newer one still
// runs.
void KRVPlayerController::StartGodMode(float duration) {
    m_GodModeRoutine.Stop();
    m_GodModeRoutine = StartRoutine(EnableGodmodeForDuration(duration), "EnableGodmodeForDuration");
}

Routine KRVPlayerController::EnableGodmodeForDuration(float duration) {
    m_isGodMode = true;
    std::vector<Ref<SkinnedMeshRenderer>> shown;
    for (const Ref<SkinnedMeshRenderer>& model : GetComponentsInChildren<SkinnedMeshRenderer>()) {
        // Models already disabled are left out, so the flashing never switches them on.
        if (model->IsEnabled())
            shown.push_back(model);
    }
    float elapsed = 0;
    bool visible = true;
    while (elapsed < duration) {
        visible = !visible;
        elapsed += m_GodModeFlashDuration;
        for (const Ref<SkinnedMeshRenderer>& model : shown) {
            if (model)
                model->SetEnabled(visible);
        }
        co_await Seconds(m_GodModeFlashDuration);
    }
    for (const Ref<SkinnedMeshRenderer>& model : shown) {
        if (model)
            model->SetEnabled(true);
    }
    m_isGodMode = false;
}

// m_isSlowed keeps Accelerate from overwriting the low speed. With the defaults, a survived crash
// at 20 gives 2 for one second, then 20, and the next Accelerate moves on to the base speed, by
// then about 20.25.
Routine KRVPlayerController::PostCrashSlow() {
    m_SpeedBeforeCrash = m_CurrSpeed;
    m_isSlowed = true;
    m_CurrSpeed = m_PostCrashSpeed;
    co_await Seconds(m_PostCrashDuration);
    m_isSlowed = false;
    m_CurrSpeed = m_SpeedBeforeCrash;
}

Routine KRVPlayerController::PostCrashFX() {
    const Ref<Particles> effect = m_PostCollisionFX;
    if (!effect)
        co_return;
    effect->Play();
    co_await Seconds(m_PostCollisionFXDuration);
    if (effect)
        effect->Stop();
}

Routine KRVPlayerController::PostShieldFX() {
    const Ref<Particles> effect = m_PostShieldFX;
    if (!effect)
        co_return;
    effect->Play();
    co_await Seconds(m_PostShieldFXDuration);
    if (effect)
        effect->Stop();
}

// Each survived crash has its own timer worth one life, and the test caps the total.
Routine KRVPlayerController::RegenerateHealthAfterDelay() {
    co_await Seconds(m_HealthRegenDelay);
    if (m_CurrentLives < m_MaxLives)
        ++m_CurrentLives;
}

void KRVPlayerController::Death() {
    if (m_TestingInvincible || m_isDead)
        return;
    if (m_Animator)
        m_Animator->SetTrigger("Death");
    Log::Info("Game Over");
    StartRoutine(PostDeathTimeout(), "PostDeathTimeout");
    // Set before OnDeath fires, so listeners already find IsDead true.
    m_isDead = true;
    OnDeath();
}

Routine KRVPlayerController::PostDeathTimeout() {
    co_await Seconds(m_PostDeathTimeout);
    if (m_Manager)
        m_Manager->FinishRun();
}

}
