/*
 * Gives the objects of the playfield their behaviour and passes what happens to them on to
 * MapGame_VRNA_HotDogScramble, which keeps the rules and the records. A tap on a hot dog or on the
 * drop-off point travels through a PlayerInteractable event to a call on the game. The foot and
 * the sensor that follows the local player report the contacts of this client's own player in the
 * same way. The hot dog also keeps its Run animation in step with its NavAgent, which the game
 * drives through RunTo and StopRunning. Listeners added at set-up are taken off again in
 * OnDestroy.
 */
#include "world/map_games/hot_dogs/hot_dog_pieces.h"

#include "engine/animation/animator/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/particles.h"
#include "hub/audio/audio_manager.h"
#include "world/interaction/player_interactable.h"
#include "world/map_games/hot_dogs/hot_dog_scramble.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"

LUM_DESCRIBE(World::MapGame_VRNA_HotDogScramble_HotDog, Engine::Behaviour,
             Fields(m_Interactable, m_IsMustard, m_NavAgent, m_Collider, m_Animator,
                    m_ReactCooldown))
LUM_DESCRIBE(World::MapGame_VRNA_HotDogScramble_Foot, Engine::Behaviour,
             Fields(m_Animator, m_Shadow, m_Particles))
LUM_DESCRIBE(World::MapGame_VRNA_HotDogScramble_DropoffPoint, Engine::Behaviour,
             Fields(m_MapGame, m_Interactable))
LUM_DESCRIBE(World::MapGame_VRNA_HotDogScramble_PlayerCollider, Engine::Behaviour,
             Fields(m_MapGame, m_CollisionRadius, m_CollisionMask))
LUM_DESCRIBE(World::MapGame_VRNA_HotDogScramble_Bounce, Engine::Behaviour, Fields(m_Sound),
             Methods(Bounce))

namespace World {

namespace {

/// A hot dog this close to where it was sent has arrived.
constexpr float Arrived = 0.05f;

}

// The hot dog

void MapGame_VRNA_HotDogScramble_HotDog::Initialise(Ref<MapGame_VRNA_HotDogScramble> game, int id) {
    m_MapGame = game;
    ID = id;
    // A reference that is already set is kept; the lookups fill the empty ones. MakeHotdog warps
    // the agent right after this call, so it must be known by then.
    if (!m_Interactable)
        m_Interactable = GetComponent<PlayerInteractable>();
    if (!m_NavAgent)
        m_NavAgent = GetComponent<NavAgent>();
    if (!m_Collider)
        m_Collider = GetComponent<Collider>();
    if (m_Interactable)
        m_Interactable->OnInteract_PlayerParam.Add(this,
                                                   &MapGame_VRNA_HotDogScramble_HotDog::OnTapped);
}

void MapGame_VRNA_HotDogScramble_HotDog::OnDestroy() {
    if (m_Interactable)
        m_Interactable->OnInteract_PlayerParam.Remove(
            this, &MapGame_VRNA_HotDogScramble_HotDog::OnTapped);
}

void MapGame_VRNA_HotDogScramble_HotDog::OnTapped(Ref<IslandPlayer> player) {
    if (m_MapGame)
        m_MapGame->TryPickup(this, player);
}

void MapGame_VRNA_HotDogScramble_HotDog::SetPickedUp(bool pickedUp) {
    m_IsPickedUp = pickedUp;
    if (m_Animator)
        m_Animator->SetBool("Held", pickedUp);
}

void MapGame_VRNA_HotDogScramble_HotDog::OnPlayerHit() {
    // The sensor calls this in each frame of contact. With a cooldown of 3 the trigger fires once,
    // and again 3 seconds later at the earliest if the contact lasts.
    if (CurrentReactCooldown > 0)
        return;
    CurrentReactCooldown = m_ReactCooldown;
    if (m_Animator)
        m_Animator->SetTrigger("WrongPickUp");
}

void MapGame_VRNA_HotDogScramble_HotDog::RunTo(Vector3 destination) {
    if (m_Animator)
        m_Animator->SetBool("Run", true);
    if (m_NavAgent && m_NavAgent->IsEnabled())
        m_NavAgent->SetDestination(destination);
}

void MapGame_VRNA_HotDogScramble_HotDog::StopRunning() {
    if (m_Animator)
        m_Animator->SetBool("Run", false);
    // Its own position becomes the destination, which ends the run. A disabled agent, such as that
    // of a carried hot dog, is left alone.
    if (m_NavAgent && m_NavAgent->IsEnabled())
        m_NavAgent->SetDestination(GetObject()->GetPosition());
}

void MapGame_VRNA_HotDogScramble_HotDog::OnFrame() {
    // Counted down before the early return, so the time also passes while the hot dog is carried.
    // A value below zero simply means ready.
    CurrentReactCooldown -= Time::Delta();
    if (m_IsPickedUp || !m_NavAgent || !m_Animator)
        return;
    const Vector3 here = GetObject()->GetPosition();
    const Vector3 there = m_NavAgent->GetDestination();
    // Height is left out of the distance: 0.03 off in both x and z is about 0.042 and counts as
    // arrived, 0.04 in both is about 0.057 and does not.
    if (!m_NavAgent->HasPath() || Vector2::Distance({here.x, here.z}, {there.x, there.z}) < Arrived)
        m_Animator->SetBool("Run", false);
}

// The foot

void MapGame_VRNA_HotDogScramble_Foot::Land() {
    if (m_Shadow)
        m_Shadow->SetActive(false);
    if (m_Particles)
        m_Particles->Play();
}

void MapGame_VRNA_HotDogScramble_Foot::OnOverlapBegin(Ref<Collider> other) {
    // Each client judges its own player here; the crushes of others reach it as messages. Contacts
    // are ignored until Stomp has set MapGame.
    if (MapGame && IslandPlayer::IsLocalPlayer(other))
        MapGame->CrushLocalPlayer();
}

// The drop-off point

void MapGame_VRNA_HotDogScramble_DropoffPoint::OnCreate() {
    if (!m_Interactable)
        m_Interactable = GetComponent<PlayerInteractable>();
    if (m_Interactable)
        m_Interactable->OnInteract_NoParam.Add(this,
                                               &MapGame_VRNA_HotDogScramble_DropoffPoint::OnTapped);
}

void MapGame_VRNA_HotDogScramble_DropoffPoint::OnDestroy() {
    if (m_Interactable)
        m_Interactable->OnInteract_NoParam.Remove(
            this, &MapGame_VRNA_HotDogScramble_DropoffPoint::OnTapped);
}

void MapGame_VRNA_HotDogScramble_DropoffPoint::OnTapped() {
    if (m_MapGame)
        m_MapGame->DropoffHotdog();
}

// The local player's sensor

void MapGame_VRNA_HotDogScramble_PlayerCollider::OnCreate() {
    if (!m_MapGame)
        return;
    m_MapGame->OnGameStart.Add(this, &MapGame_VRNA_HotDogScramble_PlayerCollider::OnGameStarted);
    m_MapGame->OnGameEnd.Add(this, &MapGame_VRNA_HotDogScramble_PlayerCollider::OnGameEnded);
}

void MapGame_VRNA_HotDogScramble_PlayerCollider::OnDestroy() {
    if (!m_MapGame)
        return;
    m_MapGame->OnGameStart.Remove(this, &MapGame_VRNA_HotDogScramble_PlayerCollider::OnGameStarted);
    m_MapGame->OnGameEnd.Remove(this, &MapGame_VRNA_HotDogScramble_PlayerCollider::OnGameEnded);
}

void MapGame_VRNA_HotDogScramble_PlayerCollider::OnGameStarted() {
    // A null here, for a client without an enrolled player, keeps OnFrame idle through the game.
    m_LocalPlayer = m_MapGame->GetLocalPlayerIfEnrolled();
}

void MapGame_VRNA_HotDogScramble_PlayerCollider::OnGameEnded() {
    m_LocalPlayer = nullptr;
}

void MapGame_VRNA_HotDogScramble_PlayerCollider::OnFrame() {
    if (!m_LocalPlayer || !m_MapGame)
        return;
    const Vector3 at = m_LocalPlayer->GetPosition();
    GetObject()->SetPosition(at);
    // The teams are formed when the start is over; before that nobody knows which kind is whose.
    if (!m_MapGame->HasGameStarted())
        return;
    const bool localIsMustard = m_MapGame->GetPlayerData(m_LocalPlayer->GetOwnerID()).IsMustard;
    for (const Ref<Collider>& found : Physics3D::Overlap(
             Probe::Sphere(at, m_CollisionRadius), QueryFilter(m_CollisionMask, Triggers::Hit))) {
        // Searches up through the parents, since the collider that was hit may sit on a child
        // object.
        const auto hotdog =
            found ? found->GetComponentInParent<MapGame_VRNA_HotDogScramble_HotDog>() : nullptr;
        if (!hotdog || hotdog->IsPickedUp() || hotdog->IsMustard() == localIsMustard)
            continue;
        // The two calls have separate cooldowns, one for each hot dog and one for the player.
        // Touching two opposing hot dogs in one frame makes both react but dazes the player once,
        // as long as the game's daze cooldown is above zero.
        hotdog->OnPlayerHit();
        m_MapGame->DazeLocalPlayer();
    }
}

// The bounce

void MapGame_VRNA_HotDogScramble_Bounce::Bounce() {
    if (m_Sound)
        Hub::AudioManager::Play(m_Sound, GetObject()->GetPosition());
}

}
