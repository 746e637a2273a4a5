/*
 * Turns pickups and checkpoints into points, trophies and power-ups. The body's sensor applies a
 * pickup's effect and hides it, while the magnet's sensor only pulls eggs in. Each power-up has
 * one Enable method for both directions, which keeps its flag or sensor, its effects and its lamp
 * in step; magnet and sprint also start a timer that calls the same method with false.
 */
#include "engine/animation/animator/animator.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/arcade_runners/runner/pickup.h"
#include "minigames/arcade_runners/runner/play_screen.h"
#include "minigames/arcade_runners/runner/player_controller.h"
#include "minigames/arcade_runners/runner/runner_manager.h"
#include "minigames/framework/util/if_present.h"

namespace ArcadeRunners::KRVRunner {
namespace {

/// The most eggs of one run.
constexpr const char* EggTrophy = "KRVQ_MESSAGES";

}

void KRVPlayerController::OnPickupCollide(Ref<KRVPickup> pickup) {
    switch (pickup->type) {
    case PickupType::Coin:
        CollectCoin(1);
        break;
    case PickupType::Boost:
        EnableSprint(true);
        break;
    case PickupType::Magnet:
        EnableMagnet(true);
        break;
    case PickupType::Shield:
        EnableShield(true);
        break;
    // Has no effect of its own here; it is merely hidden like the rest.
    case PickupType::BigCoin:
        break;
    }
    pickup->Hide();
}

// Awards nothing itself; the egg counts once the body's sensor reports it.
void KRVPlayerController::OnPickupMagnetCollide(Ref<KRVPickup> pickup) {
    if (pickup->type == PickupType::Coin)
        pickup->MoveToPlayer();
}

void KRVPlayerController::CollectCoin(int count) {
    m_CoinsCollected += count;
    Hub::TrophyProgress::RaiseTo(EggTrophy, m_CoinsCollected);
    if (m_Manager)
        m_Manager->AddPoints(count);
    PlaySound(m_EggCollectionSFX);
}

// Clearing the checkpoint makes the play screen mark its distance as approximate again. The points
// go to the manager only, not to m_CoinsCollected or the egg trophy.
void KRVPlayerController::OnCheckpointCollide() {
    if (m_Manager) {
        m_Manager->SetNextCheckpoint(nullptr);
        m_Manager->AddPoints(m_Manager->GetCheckpointScoreValue());
        m_Manager->ForgetCheckpointGuess();
    }
    PlaySound(m_CheckpointSFX);
}

void KRVPlayerController::EnableMagnet(bool on) {
    if (m_MagnetCollider)
        m_MagnetCollider->GetObject()->SetActive(on);
    Dudu::IfPresent::SetActive(m_MagnetEffects, on);
    if (m_UI)
        m_UI->ToggleMagnet(on);
    if (!on)
        return;
    PlaySound(m_MagnetSFX);
    // A second magnet restarts the time instead of adding to it: with 8 seconds each, one taken at
    // 0 and another at 5 end at 13.
    StopRoutine("EnableMagnetForDuration");
    StartRoutine(EnableMagnetForDuration(), "EnableMagnetForDuration");
}

Routine KRVPlayerController::EnableMagnetForDuration() {
    co_await Seconds(m_MagnetPowerupDuration);
    EnableMagnet(false);
}

// Has no timer: the shield lasts until a hit or Reset, and a second one doesn't stack.
void KRVPlayerController::EnableShield(bool on) {
    Dudu::IfPresent::SetActive(m_ShieldEffects, on);
    m_ShieldActive = on;
    if (m_UI)
        m_UI->ToggleShield(on);
    if (on)
        PlaySound(m_ShieldSFX);
}

void KRVPlayerController::EnableSprint(bool on) {
    if (on) {
        // Computed once, and not capped by m_MaxSpeed: a base of 20 gives 30 for the whole sprint.
        // When it ends 5 seconds later, the speed drops to the base, by then about 21.25.
        m_CurrSpeed = m_CurrentUnmodifiedSpeed * m_SprintMultiplier;
        PlaySound(m_SprintSFX);
        if (m_CurrentLives < m_MaxLives) {
            m_CurrentLives = m_MaxLives;
            // An old timer could heal a later crash too soon: crash at 0, sprint from 5 to 10,
            // crash at 12, and the first timer would give a life back at 15.
            for (const RoutineHandle& regeneration : m_RegenerationRoutines)
                regeneration.Stop();
            m_RegenerationRoutines.clear();
        }
        // Otherwise the slowdown's end would put the pre-crash speed back in mid-sprint. The
        // stopped routine can no longer clear m_isSlowed, so it is done here.
        if (m_PostCrashSlowRoutine) {
            m_PostCrashSlowRoutine.Stop();
            m_isSlowed = false;
        }
        StopRoutine("EnableSprintForDuration");
        StartRoutine(EnableSprintForDuration(), "EnableSprintForDuration");
    } else if (m_isSprinting) {
        StopRoutine("EnableSprintForDuration");
        m_CurrSpeed = m_CurrentUnmodifiedSpeed;
        StartGodMode(m_PostSprintGodMode);
    }
    if (m_UI)
        m_UI->ToggleBoost(on);
    m_isSprinting = on;
    if (m_Animator)
        m_Animator->SetBool("Sprint", on);
    Dudu::IfPresent::SetActive(m_SprintEffects, on);
}

Routine KRVPlayerController::EnableSprintForDuration() {
    co_await Seconds(m_SprintDuration);
    EnableSprint(false);
}

}
