// How an island player sits down and gets up. The animator leads: its two states start the moves.

#include "engine/animation/animator/animator.h"
#include "engine/navigation/nav_agent.h"
#include "hub/animation/animation_events.h"
#include "world/player/island_player.h"
#include "world/session/island_player_manager.h"

namespace World {
namespace {

constexpr int WiringAttempts = 11;
constexpr float WiringIntervalSeconds = 1;
constexpr int InstantSitFrames = 3;

float Advance(float progress, float duration) {
    return duration > 0 ? std::min(progress + Time::Delta() / duration, 1.0f) : 1;
}

}

Routine IslandPlayer::InitAnimationEvents() {
    const auto listen = [this](std::string_view name, void (IslandPlayer::*start)(float)) {
        const auto state = m_Animator ? Hub::AnimationEvents::Find(m_Animator, name) : nullptr;
        if (state && !state->OnAnimationStarted.Contains({this, start}))
            state->OnAnimationStarted.Add(this, start);
        return bool(state);
    };
    const std::string animatorName = m_Animator ? m_Animator->GetName() : "";
    for (int attempt = 0; attempt < WiringAttempts; ++attempt) {
        if (listen("SitDown", &IslandPlayer::StartSit)) {
            if (!listen("GetUp", &IslandPlayer::StartGetUp))
                Log::Warning(
                    "[Island Player] {} - Unable to find GetUp animation for IslandPlayer [{}].",
                    m_PlayerName, animatorName);
            co_return;
        }
        Log::Warning("[Island Player] {} - Unable to find SitDown animation for IslandPlayer [{}]. "
                     "Trying again...",
                     m_PlayerName, animatorName);
        co_await RealSeconds(WiringIntervalSeconds);
    }
}

void IslandPlayer::SetState(PlayerState state) {
    if (std::exchange(playerState, state) == state)
        return;
    if (state == PlayerState::Sitting) {
        seatHoldPrevention = true;
        m_Animator->SetBool("Sitting", true);
    } else {
        IslandPlayerManager::GetPlayerNetworkManager().GetUp(*this);
        OnGetUp();
    }
}

void IslandPlayer::OnSitAtPoint(const SeatPose& seat) {
    if (playerState != PlayerState::Sitting) {
        yBeforeSitting = GetPosition().y;
        currentSitPoint = seat;
    }
    SetState(PlayerState::Sitting);
    if (IsLocallyOwned())
        AwardForSitting();
    OnPlayerSeated(this);
}

void IslandPlayer::OnGetUp() {
    playerState = PlayerState::Standing;
    m_Animator->SetBool("Sitting", false);
    currentSitID.clear();
}

void IslandPlayer::StartSit(float duration) {
    m_SeatMotion.Stop();
    m_SeatMotion = StartRoutine(Sit(duration));
}

void IslandPlayer::StartGetUp(float duration) {
    m_SeatMotion.Stop();
    m_SeatMotion = StartRoutine(GetUpFromSeat(duration));
}

// A remote player is moved by the states that its owner sends.
Routine IslandPlayer::Sit(float duration) {
    m_navAgent->SetEnabled(false);
    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    const Quaternion seated = Quaternion::LookRotation(currentSitPoint.sitDirection);
    for (float progress = 0; IsLocallyOwned() && progress < 1;) {
        progress = Advance(progress, duration);
        MoveTo(Vector3::Lerp(position, currentSitPoint.position, progress));
        SetRotation(Quaternion::Slerp(rotation, seated, progress));
        ResetAnimatorPose();
        co_await NextFrame();
    }
}

Routine IslandPlayer::GetUpFromSeat(float duration) {
    const Vector3 start = GetPosition();
    const Vector3 target = (currentSitPoint.position + currentSitPoint.outDirection.Normalized())
                               .WithY(yBeforeSitting);
    if (!IsLocallyOwned())
        co_await NextFrame();
    for (float progress = 0; IsLocallyOwned() && progress < 1;) {
        progress = Advance(progress, duration);
        MoveTo(Vector3::Lerp(start, target, progress));
        co_await NextFrame();
    }
    m_navAgent->SetEnabled(true);
}

Routine IslandPlayer::SitInstant() {
    co_await Frames(InstantSitFrames);
    m_navAgent->SetEnabled(false);
    SetState(PlayerState::Sitting);
    MoveTo(currentSitPoint.position);
    SetForward(currentSitPoint.sitDirection);
    m_Animator->SetTrigger("InstantSit");
}

void IslandPlayer::UnseatInstant() {
    // Whoever unseats the player moves them next, also when they were half way up.
    if (playerState != PlayerState::Sitting && !m_SeatMotion.IsRunning())
        return;
    m_SeatMotion.Stop();
    playerState = PlayerState::Standing;
    m_Animator->SetTrigger("Idle");
    m_Animator->SetBool("Sitting", false);
    m_navAgent->SetEnabled(true);
}

void IslandPlayer::UnseatInstantNetworked() {
    IslandPlayerManager::GetPlayerNetworkManager().GetUpInstant(*this);
    UnseatInstant();
}

}
