/*
 * Runs the catapult ride from the tap to the landing. After the player confirms, FireCatapult only
 * echoes the rider's owner ID to the room. OnFireCatapult turns that message back into a player
 * and starts Launch. Launch then goes through the steps of Ride in order: board, film, carry,
 * release.
 */
#include "world/rides/catapult_controller.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/virtual_camera/viewpoint.h"
#include "network/handlers/lobby_inbound.h"
#include "network/island/echo.h"
#include "ui/dialogs/vyx_dialog.h"
#include "world/interaction/player_interactable.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE(World::CatapultController, World::Ride,
             Fields(m_catapultAnimator, m_playerDriverTemplate, m_catapultCamera,
                    m_reactionAnimTime))

namespace World {

using namespace NetworkMessages_Lumtree;

namespace {

// Bounds the wait in Launch, so that the ride goes on even if the avatar's entry animation never
// reports its start.
constexpr float EntryTimeoutSeconds = 3;

}

void CatapultController::OnCreate() {
    GetComponent<PlayerInteractable>()->OnInteract_PlayerParam.Add(this,
                                                                   &Self::ConfirmFireCatapult);
}

void CatapultController::OnEnable() {
    Lobby_Inbound::Instance().AddMessageHandler(FIRE_CATAPULT, this, &Self::OnFireCatapult);
}

void CatapultController::OnDisable() {
    Lobby_Inbound::Instance().RemoveMessageHandler(FIRE_CATAPULT);
}

void CatapultController::ConfirmFireCatapult(Ref<IslandPlayer> player) {
    vyxDialog::DisplayDialog("Use the Catapult?", "Are you sure?", "Yes",
                             {this, [this, player] { FireCatapult(player); }}, "No", {});
}

void CatapultController::FireCatapult(Ref<IslandPlayer> player) {
    EchoToAll(FIRE_CATAPULT, player->GetOwnerID());
}

void CatapultController::OnFireCatapult(uint32_t ownerId) {
    // An ID that matches no player on this island is ignored.
    if (const Ref<IslandPlayer> rider = IslandManager::Players()->GetIslandPlayer(ownerId))
        StartRoutine(Launch(rider));
}

Routine CatapultController::Launch(Ref<IslandPlayer> rider) {
    const Trip trip = Board(rider, m_playerDriverTemplate);
    Film(trip, m_catapultCamera);
    if (const Ref<Animator> avatar = rider->GetAnimator())
        avatar->SetTrigger("EnterCatapult");
    m_catapultAnimator->SetTrigger("Launch");
    trip.animator->SetTrigger("Launch");
    // Waits for the avatar's entry animation to report its start, because Carry reads the length
    // stored at that moment. The rider is tested each frame, as they may leave meanwhile.
    for (float waited = 0; rider && !rider->IsAnimatingForCatapult && waited < EntryTimeoutSeconds;
         waited += Time::Delta())
        co_await NextFrame();

    co_await Carry(trip, &CatapultContoller_Locator::HasCompletedLaunch, m_reactionAnimTime);
    Release(trip, m_catapultCamera);
    // The driver goes even when the rider has left, and not before Carry is done with its seat and
    // locator.
    Destroy(trip.driver);
}

}
