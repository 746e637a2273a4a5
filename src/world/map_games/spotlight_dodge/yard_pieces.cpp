/*
 * Drives the pieces players handle in the yard: dogs that are carried, dropped and rescued, a
 * spanner that follows its owner, a kennel that notices the local player, and gates that move
 * after a delay. An interaction changes nothing on the piece by itself; it is handed to the game
 * object, and the dog changes state when CompletePickup, CompleteDrop or DogRescued is called. A
 * few flags hold the dog's state, and OnFrame reads them to drive animation, the run home and the
 * final hiding. Gates work in two phases: UpdateGates notes the changes and shows indicators, then
 * OnFrame carries them out.
 */
#include "world/map_games/spotlight_dodge/spotlight_dodge.h"

#include "avatar/mesh/blank_avatar_mesh.h"
#include "engine/animation/animator/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/text/text.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "network/handlers/lobby_inbound.h"
#include "network/manager/network_manager.h"
#include "world/interaction/player_interactable.h"
#include "world/map_games/leaderboard_screen.h"
#include "world/map_games/map_game_manager.h"
#include "world/map_games/map_game_steps.h"
#include "world/map_games/play_area_components.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE(World::MapGame_ZQV_Dog, Engine::Behaviour,
             Fields(m_StartingPositionTolerance, m_PlayerCarrySpeed, m_ResettingTimeout,
                    m_PickupDropSFX, m_SavedSFX, m_LoopSFX, m_Animator))
LUM_DESCRIBE(World::MapGame_ZQV_Spanner, Engine::Behaviour, Fields(m_CarryOffset))
LUM_DESCRIBE(World::MapGame_ZQV_Kennel, Engine::Behaviour, Fields())
LUM_DESCRIBE_ENUM(World::SpotlightGate::GateType, Front, Back)
LUM_DESCRIBE_RECORD(World::SpotlightGate,
                    Fields(m_Type, m_Animator, m_OpeningIndicator, m_ClosingIndicator))
LUM_DESCRIBE(World::MapGame_GateManager, Engine::Behaviour,
             Fields(m_GateList, m_StateChangeDelay, m_FrontOpenSFX, m_FrontCloseSFX, m_BackOpenSFX,
                    m_BackCloseSFX, m_GatesChangingSFX))

namespace World {

using namespace NetworkMessages_SpotlightDodge;
using namespace MapGameSteps;

namespace {

void Trigger(const Ref<Animator>& animator, const std::string& name) {
    // A missing, disabled or inactive animator is skipped, so callers need not test it before
    // firing a trigger.
    if (animator && animator->IsEnabled() && animator->GetObject()->IsActive())
        animator->SetTrigger(name);
}

void TriggerPlayer(const Ref<IslandPlayer>& player, const std::string& name) {
    if (player)
        Trigger(player->GetAnimator(), name);
}

}

void MapGame_ZQV_Dog::OnCreate() {
    m_Agent = GetComponent<NavAgent>();
    m_Interactable = GetComponent<PlayerInteractable>();
    if (m_Interactable)
        m_Interactable->OnInteract_PlayerParam.Add(this, &MapGame_ZQV_Dog::OnInteract);
}

void MapGame_ZQV_Dog::OnDestroy() {
    if (m_Interactable)
        m_Interactable->OnInteract_PlayerParam.Remove(this, &MapGame_ZQV_Dog::OnInteract);
    // Gives the carrier back the walking speed that CompletePickup replaced; without this the
    // player would keep the carrying speed after the dog is gone.
    if (HoldingPlayer)
        ReleaseCarrier();
    Hub::AudioManager::Stop(m_LoopHandle);
}

void MapGame_ZQV_Dog::Initialise(Ref<MapGame_ZQV_SpotlightDodge> game, Vector3 start, int16_t id) {
    m_Game = game;
    // Kept for later: a reset drop sends the dog back here, and OnFrame measures its arrival
    // against this point.
    m_StartingPosition = start;
    ID = id;
    if (m_Agent)
        m_Agent->SetDestination(start);
    if (const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance(); audio && m_LoopSFX)
        m_LoopHandle = audio->PlaySound(m_LoopSFX, GetObject());
}

void MapGame_ZQV_Dog::OnInteract(Ref<IslandPlayer> player) {
    // A held, owned or rescued dog is refused to everyone. While it runs home only its last holder
    // is refused, so another player can catch it on the way, and the last holder may try again
    // once IsResetting clears.
    if (IsPickedup || IsRescued || Owner || (IsResetting && player == m_PreviouslyHeldPlayer))
        return;
    if (m_Game)
        m_Game->PickupDog(this);
}

void MapGame_ZQV_Dog::CompletePickup(uint32_t ownerId) {
    // If no player is found for the id, the dog is still marked as picked up below. OnFrame then
    // sees IsPickedup without a holder and drops it with a reset.
    HoldingPlayer = PlayerByOwner(ownerId);
    Owner = ownerId;
    if (HoldingPlayer)
        HoldingPlayer->SetSpeed(m_PlayerCarrySpeed);
    // Outlives the drop, because OnInteract needs it after HoldingPlayer has been cleared.
    m_PreviouslyHeldPlayer = HoldingPlayer;
    IsPickedup = true;
    // Navigation stays off while the dog hangs from the hand, so that its position follows the
    // parent. CompleteDrop turns it on again.
    if (m_Agent)
        m_Agent->SetEnabled(false);
    TriggerPlayer(HoldingPlayer, "PickUpDog");
    Trigger(m_Animator, "PickUpDog");
    if (m_Animator) {
        m_Animator->SetBool("Held", true);
        m_Animator->SetBool("Run", false);
    }
    const Ref<Avatar::BlankAvatarMesh> mesh =
        HoldingPlayer ? HoldingPlayer->GetAvatarMesh() : nullptr;
    // Without a hand to hang from, the dog stays where it is but counts as held all the same.
    if (const Ref<SceneObject> hand = mesh ? mesh->GetLeftHand() : nullptr) {
        GetObject()->SetParent(hand);
        GetObject()->SetLocalPosition(Vector3::Zero);
        GetObject()->SetLocalRotation(Quaternion::Identity);
    }
    Hub::AudioManager::Play(m_PickupDropSFX, GetObject()->GetPosition());
}

void MapGame_ZQV_Dog::ReleaseCarrier() {
    // The speed comes from this dog's game, so it is set only while that game is the running one.
    // The trigger below must fire before HoldingPlayer is cleared, since it goes to that player's
    // animator.
    if (HoldingPlayer && m_Game && Running<MapGame_ZQV_SpotlightDodge>() == m_Game)
        HoldingPlayer->SetSpeed(m_Game->PlayerMoveSpeed());
    TriggerPlayer(HoldingPlayer, "PutDownDog");
    HoldingPlayer = nullptr;
}

// Puts the dog on the ground, and with reset also sends it home. DogRescued passes false because
// it sets a destination of its own.
void MapGame_ZQV_Dog::CompleteDrop(bool reset) {
    IsPickedup = false;
    Owner.reset();
    if (HoldingPlayer)
        ReleaseCarrier();
    HoldingPlayer = nullptr;
    if (m_Agent)
        m_Agent->SetEnabled(true);
    // The position is read while the dog still hangs from the hand and written back after the
    // change of parent, with the height set to 0. A dog carried at (4, 1.2, 7) lands at (4, 0, 7).
    const Vector3 here = GetObject()->GetPosition();
    GetObject()->SetParent(m_Game ? m_Game->GetObject() : nullptr);
    GetObject()->SetPosition({here.x, 0, here.z});
    GetObject()->SetRotation(Quaternion::Identity);
    // The agent was off during the carry, so it is moved to the drop point before it is given a
    // destination.
    if (m_Agent)
        m_Agent->Warp(GetObject()->GetPosition());
    if (reset) {
        if (m_Agent)
            m_Agent->SetDestination(m_StartingPosition);
        IsResetting = true;
        // Each run home gets the full m_ResettingTimeout, whatever an earlier run used up.
        m_ResetTimer = 0;
        if (m_Animator)
            m_Animator->SetBool("Run", true);
    }
    if (m_Animator)
        m_Animator->SetBool("Held", false);
    Trigger(m_Animator, "PutDownDog");
    Hub::AudioManager::Play(m_PickupDropSFX, GetObject()->GetPosition());
}

void MapGame_ZQV_Dog::DogRescued() {
    IsRescued = true;
    // Ends a run home that may still be under way, so that OnFrame stops timing it.
    IsResetting = false;
    // Has to come before SetDestination, as it enables the agent and warps it to the ground.
    CompleteDrop(false);
    // RescuePoint must be set before this call. The copy is what OnFrame measures arrival against.
    m_RescuePosition = RescuePoint;
    if (m_Agent)
        m_Agent->SetDestination(m_RescuePosition);
    Hub::AudioManager::Stop(m_LoopHandle, 1);
    Hub::AudioManager::Play(m_SavedSFX, GetObject()->GetPosition());
}

void MapGame_ZQV_Dog::OnFrame() {
    // Gives the current speed as a share of the agent's full speed, held between 0 and 1. A
    // velocity of length 1.5 with a speed of 3 gives 0.5, and a speed of 0 gives 0 instead of a
    // division by zero.
    const auto speedOf = [](const Ref<NavAgent>& agent) {
        return agent->GetSpeed() > 0
                   ? std::clamp(agent->GetVelocity().Length() / agent->GetSpeed(), 0.f, 1.f)
                   : 0.f;
    };
    // A held dog takes its animation speed from the carrier's agent, since its own is disabled.
    if (HoldingPlayer) {
        if (m_Animator && HoldingPlayer->GetNavAgent())
            m_Animator->SetFloat("Speed", speedOf(HoldingPlayer->GetNavAgent()));
    } else if (IsPickedup) {
        // The carrier has left the island.
        CompleteDrop(true);
    } else if (m_Agent && m_Agent->IsEnabled() && m_Agent->IsOnMesh() && m_Animator) {
        m_Animator->SetFloat("Speed", speedOf(m_Agent));
    }
    if (IsResetting) {
        m_ResetTimer += Time::Delta();
        // The run ends on arrival or on timeout, whichever comes first, so a dog that cannot reach
        // its start still becomes free to its last holder.
        if (m_ResetTimer > m_ResettingTimeout ||
            Vector3::Distance(GetObject()->GetPosition(), m_StartingPosition) <
                m_StartingPositionTolerance) {
            IsResetting = false;
            if (m_Animator)
                m_Animator->SetBool("Run", false);
        }
    }
    // A rescued dog stays visible on its way and is hidden once it is within the tolerance of the
    // rescue position.
    if (IsRescued && Vector3::Distance(GetObject()->GetPosition(), m_RescuePosition) <
                         m_StartingPositionTolerance)
        GetObject()->SetActive(false);
}

void MapGame_ZQV_Spanner::OnCreate() {
    m_Interactable = GetComponent<PlayerInteractable>();
    if (m_Interactable)
        m_Interactable->OnInteract_PlayerParam.Add(this, &MapGame_ZQV_Spanner::OnInteract);
}

void MapGame_ZQV_Spanner::OnDestroy() {
    if (m_Interactable)
        m_Interactable->OnInteract_PlayerParam.Remove(this, &MapGame_ZQV_Spanner::OnInteract);
}

void MapGame_ZQV_Spanner::OnInteract(Ref<IslandPlayer> player) {
    if (m_Game)
        m_Game->PickupSpanner(this);
}

void MapGame_ZQV_Spanner::ClearOwner() {
    Owner = nullptr;
    const Vector3 local = GetObject()->GetLocalPosition();
    // Only the local height changes, so the spanner is left below the place where it was last
    // carried. With no owner, OnFrame no longer moves it.
    GetObject()->SetLocalPosition({local.x, 0, local.z});
}

void MapGame_ZQV_Spanner::OnFrame() {
    if (!Owner)
        return;
    const Ref<NavAgent> agent = Owner->GetNavAgent();
    const Ref<SceneObject> body = agent ? agent->GetObject() : nullptr;
    if (!body)
        return;
    // The offset is turned with the body instead of parenting the spanner to it. An offset of
    // (0.5, 1, 0) keeps it half a unit to the body's right and one unit up, whichever way the
    // player faces.
    const Quaternion turn = body->GetRotation();
    GetObject()->SetPosition(body->GetPosition() + turn * Vector3::Right * m_CarryOffset.x +
                             turn * Vector3::Up * m_CarryOffset.y +
                             turn * Vector3::Forward * m_CarryOffset.z);
}

Vector3 MapGame_ZQV_Kennel::GetRescuePosition() const {
    const Vector3 position = GetObject()->GetPosition();
    // Height 0 is the level on which CompleteDrop puts the dogs.
    return {position.x, 0, position.z};
}

void MapGame_ZQV_Kennel::OnOverlapBegin(Ref<Collider> other) {
    const Ref<IslandPlayer> player = PlayerOf(other);
    // Other players' colliders are ignored, so a client reports the arrival of its own player
    // alone.
    if (!m_isActive || !player || player != IslandManager::LocalPlayer())
        return;
    if (const Ref<MapGame_ZQV_SpotlightDodge> game = Running<MapGame_ZQV_SpotlightDodge>())
        game->RescueZoneEntered();
}

void MapGame_GateManager::OnStart() {
    // The conditional picks the counter itself, so one increment serves both. Gates set to Front,
    // Back, Front add 2 to the front count and 1 to the back count.
    for (const SpotlightGate& gate : m_GateList)
        ++(gate.m_Type == SpotlightGate::GateType::Front ? m_NumFrontGates : m_NumBackGates);
}

// Gives the object whose position a gate's sound uses. A gate without an animator falls back on
// the manager's own object; the index must lie within m_GateList.
Ref<SceneObject> MapGame_GateManager::AnimatorObject(int gate) const {
    const Ref<Animator>& animator = m_GateList[gate].m_Animator;
    return animator ? animator->GetObject() : GetObject();
}

// Compares the wanted states with m_CurrentlyAnimated, the indices of gates that are open or due
// to open. With {0, 2} in that list and states {true, true, false}, gate 1 is queued to open, gate
// 2 to close, and the list becomes {0, 1}.
void MapGame_GateManager::UpdateGates(const std::vector<bool>& states) {
    const Ref<MapGameManager> manager = MapGameManager::Instance();
    const Ref<MapGameBase> game = manager ? manager->GetCurrentMapGame() : nullptr;
    if (!game || !game->IsLocalPlayerEnrolled())
        return;
    // A state past the last gate names no gate.
    const int count = std::min(int(states.size()), int(m_GateList.size()));
    for (int gate = 0; gate < count; ++gate) {
        const bool open = std::ranges::count(m_CurrentlyAnimated, gate) > 0;
        const SpotlightGate& entry = m_GateList[gate];
        if (open && !states[gate]) {
            m_ToClose.push_back(gate);
            if (entry.m_ClosingIndicator)
                entry.m_ClosingIndicator->SetActive(true);
            Hub::AudioManager::Play(m_GatesChangingSFX, AnimatorObject(gate)->GetPosition());
        } else if (!open && states[gate]) {
            m_ToOpen.push_back(gate);
            if (entry.m_OpeningIndicator)
                entry.m_OpeningIndicator->SetActive(true);
        }
    }
    // Restarts the wait, which gives players the indicators as a warning before OnFrame moves the
    // gates.
    m_DelayingUntilStateChange = true;
    m_StateChangeTimer = 0;
    // Rebuilt only now, because the comparison above needs the old list. From here it describes
    // the target states, although the gates have yet to move.
    m_CurrentlyAnimated.clear();
    for (int gate = 0; gate < count; ++gate) {
        if (states[gate])
            m_CurrentlyAnimated.push_back(gate);
    }
}

void MapGame_GateManager::Move(int gate, bool open) {
    const SpotlightGate& entry = m_GateList[gate];
    if (entry.m_Animator) {
        // An opposite trigger still pending in the animator could undo this move, so it is cleared
        // first.
        entry.m_Animator->ResetTrigger(open ? "Close" : "Open");
        entry.m_Animator->SetTrigger(open ? "Open" : "Close");
    }
    const Ref<SceneObject>& indicator = open ? entry.m_OpeningIndicator : entry.m_ClosingIndicator;
    if (indicator)
        indicator->SetActive(false);
    const bool front = entry.m_Type == SpotlightGate::GateType::Front;
    Hub::AudioManager::Play(open ? (front ? m_FrontOpenSFX : m_BackOpenSFX)
                                 : (front ? m_FrontCloseSFX : m_BackCloseSFX),
                            AnimatorObject(gate)->GetPosition());
}

void MapGame_GateManager::OnFrame() {
    if (!m_DelayingUntilStateChange)
        return;
    m_StateChangeTimer += Time::Delta();
    // The total must exceed the delay, not just reach it. With a delay of 2 and frames of 0.5, the
    // fourth frame gives 2.0 and waits; the fifth gives 2.5 and moves the gates.
    if (m_StateChangeTimer <= m_StateChangeDelay)
        return;
    for (const int gate : m_ToOpen)
        Move(gate, true);
    for (const int gate : m_ToClose)
        Move(gate, false);
    m_ToOpen.clear();
    m_ToClose.clear();
    m_DelayingUntilStateChange = false;
}

void MapGame_GateManager::EndGame() {
    m_hasStarted = false;
    // Closes the gates at once, without the delay and whatever state they were in, then forgets
    // the queued moves so that none is carried out later.
    for (const SpotlightGate& gate : m_GateList) {
        if (gate.m_Animator) {
            gate.m_Animator->ResetTrigger("Open");
            gate.m_Animator->SetTrigger("Close");
        }
    }
    m_CurrentlyAnimated.clear();
    m_ToOpen.clear();
    m_ToClose.clear();
}

}
