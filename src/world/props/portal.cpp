/*
 * Takes the local player to another spot in two halves, joined by the avatar's animations. An
 * interaction, confirmed first if the portal asks for it, leads to TeleportPlayer, which takes
 * control away and starts the entry animation. When "PortalEnter" finishes, FinishTeleport moves
 * the player, reports the new position to the network and raises OnTeleport. When "PortalExit"
 * finishes, SetControllable gives control back.
 */
#include "world/props/portal.h"

#include "engine/navigation/nav_agent.h"
#include "hub/animation/animation_events.h"
#include "world/cameras/camera_manager.h"
#include "world/interaction/confirm_manager.h"
#include "world/interaction/player_interactable.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE(World::Portal, Engine::Behaviour,
             Fields(targetPoint, targetWorldPoint, triggerPoint, useConfirmBox, confirmText, camera,
                    exitCamera, OnTeleport))

namespace World {
namespace {

constexpr float ExitCameraSeconds = 0.1f;

}

void Portal::OnCreate() {
    GetComponent<PlayerInteractable>()->OnInteract_PlayerParam.Add(this, &Portal::OnInteract);
}

void Portal::OnDestroy() {
    // Covers a portal destroyed in the middle of a trip, before the exit animation could give
    // control back.
    SetControllable();
}

Vector3 Portal::GetTargetPoint() const {
    // With the default targetPoint (0, 0, -2), an unrotated, unscaled portal at (10, 0, 5) leads
    // to (10, 0, 3).
    return targetWorldPoint.value_or(GetObject()->TransformPoint(targetPoint));
}

void Portal::OnInteract(Ref<IslandPlayer> player) {
    if (useConfirmBox)
        ConfirmManager::Instance()->Confirm({this, [this, player] { TeleportPlayer(player); }},
                                            confirmText);
    else
        TeleportPlayer(player);
}

void Portal::TeleportPlayer(Ref<IslandPlayer> player) {
    const Ref<NavAgent> agent = player->GetNavAgent();
    // The agent stays off until FinishTeleport has warped it, so that navigation does not move the
    // avatar during the entry animation.
    agent->SetEnabled(false);
    agent->GetObject()->SetRotation(Quaternion::LookRotation(-GetObject()->GetForward()));
    player->GetAnimator()->SetTrigger("EnterPortal");
    ListenForEndOf(*player, "PortalEnter", &Portal::FinishTeleport);
    player->MakePlayerUncontrollable(this);
    if (camera) {
        CameraManager::EnableCamera(camera);
        camera->GetObject()->SetActive(true);
    }
}

void Portal::FinishTeleport() {
    if (camera) {
        CameraManager::DisableCamera(camera);
        camera->GetObject()->SetActive(false);
    }
    if (exitCamera) {
        CameraManager::EnableCamera(exitCamera);
        StartRoutine(TurnOffExitCamera());
    }
    CameraManager::SnapCamera();

    // The animation listener takes no arguments, so the player is looked up again here.
    const Ref<IslandPlayer> player = IslandManager::LocalPlayer();
    const Ref<NavAgent> agent = player->GetNavAgent();
    agent->GetObject()->SetPosition(GetTargetPoint());
    agent->Warp(GetTargetPoint());
    agent->SetEnabled(true);
    ListenForEndOf(*player, "PortalExit", &Portal::SetControllable);
    // Sends where the object stands after the warp, not the point that was asked for.
    IslandPlayerManager::GetPlayerNetworkManager().Teleport(*player,
                                                            agent->GetObject()->GetPosition());
    OnTeleport();
}

void Portal::SetControllable() {
    if (const Ref<IslandPlayer> player = IslandManager::LocalPlayer())
        player->MakePlayerControllable(this);
}

Routine Portal::TurnOffExitCamera() {
    co_await Seconds(ExitCameraSeconds);
    CameraManager::DisableCamera(exitCamera);
}

void Portal::ListenForEndOf(const IslandPlayer& player, std::string_view state,
                            void (Portal::*listener)()) {
    if (const auto events = Hub::AnimationEvents::Find(player.GetAnimator(), state)) {
        // Removing first keeps the listener single if an earlier animation was cut short and never
        // called it.
        events->OnAnimationFinished.Remove(this, listener);
        events->OnAnimationFinished.Add(this, listener);
    }
}

}
