/*
 * Turns a player's movement or dialogue answer into join and leave requests to the game server.
 * The zone sends them when the local player's collider enters or leaves it while enrolling is
 * open; the character sends them from dialogue options whose callbacks look up the enroller on the
 * dialogue's object. StartEnrolling swaps the character's own options for the offer. They come
 * back through ResetDialogue, at once when enrolling stops for a player who has not joined, or at
 * the game's end for one who has.
 */
#include "world/map_games/map_game_enroller.h"

#include "network/island/network_map_game_handler.h"
#include "world/map_games/map_game_manager.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"

LUM_DESCRIBE(World::MapGameEnroller, Engine::Behaviour, Fields(m_isEnrolling))
LUM_DESCRIBE(World::MapGame_EnrolmentZone, World::MapGameEnroller)
LUM_DESCRIBE(World::MapGame_NPCEnroller, World::MapGameEnroller,
             Fields(m_EnrolDialogue, m_UnenrolDialogue, m_DuringPlayDialogue,
                    m_ObjectsToDisableWhileEnrolled))
LUM_DESCRIBE(World::MapGame_EnrolPlayer_DialogueResponse, World::NPCDialogueResponseEvent)
LUM_DESCRIBE(World::MapGame_UnenrolPlayer_DialogueResponse, World::NPCDialogueResponseEvent)

namespace World {

void MapGameEnroller::EnrolPlayer(Ref<IslandPlayer> player) {
    NetworkMapGameHandler::Send_Enroll_Message();
}

void MapGameEnroller::UnenrolPlayer(Ref<IslandPlayer> player) {
    NetworkMapGameHandler::Send_UnEnroll_Message();
}

// The zone

void MapGame_EnrolmentZone::OnStart() {
    // Enrolling may have begun before this runs, when m_Collider was still empty and
    // StartEnrolling could not switch it on, so the collider takes its state from the flag here.
    m_Collider = GetComponent<Collider>();
    if (m_Collider)
        m_Collider->SetEnabled(m_isEnrolling);
}

void MapGame_EnrolmentZone::StartEnrolling() {
    MapGameEnroller::StartEnrolling();
    if (m_Collider)
        m_Collider->SetEnabled(true);
}

void MapGame_EnrolmentZone::StopEnrolling() {
    // The flag falls before the collider is switched off. Should disabling it raise an overlap
    // end, OnOverlapEnd returns early and sends no leave request for a player who has just joined.
    MapGameEnroller::StopEnrolling();
    if (m_Collider)
        m_Collider->SetEnabled(false);
}

Ref<IslandPlayer> MapGame_EnrolmentZone::LocalPlayerOf(const Ref<Collider>& body) {
    if (!body)
        return nullptr;
    // The collider may sit on a child of the avatar, hence the search through the parents. Avatars
    // owned by other clients give nullptr, so their movement does not make this client send a
    // request.
    const Ref<IslandPlayer> player = body->GetObject()->GetComponentInParent<IslandPlayer>();
    return player && player->IsLocallyOwned() ? player : nullptr;
}

void MapGame_EnrolmentZone::OnOverlapBegin(Ref<Collider> other) {
    if (!m_isEnrolling)
        return;
    if (const Ref<IslandPlayer> player = LocalPlayerOf(other)) {
        EnrolPlayer(player);
        Log::Info("Enrolled player");
    }
}

void MapGame_EnrolmentZone::OnOverlapEnd(Ref<Collider> other) {
    if (!m_isEnrolling)
        return;
    if (const Ref<IslandPlayer> player = LocalPlayerOf(other)) {
        UnenrolPlayer(player);
        Log::Info("Unenrolled player");
    }
}

// The character

void MapGame_NPCEnroller::OnStart() {
    // Without an NPCDialogue on the same object this stays empty: the dialogue steps are then
    // skipped, while requests and the toggling of objects still work.
    m_OverrideTarget = GetComponent<NPCDialogue>();
}

Ref<MapGameBase> MapGame_NPCEnroller::CurrentGame() const {
    const Ref<MapGameManager> manager = MapGameManager::Instance();
    return manager ? manager->GetCurrentMapGame() : nullptr;
}

void MapGame_NPCEnroller::StartEnrolling() {
    MapGameEnroller::StartEnrolling();
    if (const Ref<MapGameBase> game = CurrentGame()) {
        // Kept so that ResetDialogue can remove its listener from this very game, even if the
        // manager's current game has changed or been cleared by then.
        m_ListenedGame = game;
        Hub::ListenOnce(game->OnGameEnd, Action<>(this, &MapGame_NPCEnroller::ResetDialogue));
        const Action<Ref<Hub::IScheduledMapGame>> changed(
            this, &MapGame_NPCEnroller::OnLocalPlayerEnrolledStateChanged);
        Hub::ListenOnce(game->OnLocalPlayer_Enrolled, changed);
        Hub::ListenOnce(game->OnLocalPlayer_Unenrolled, changed);
    }
    CloseDialogue();
    OverrideDialogue();
}

void MapGame_NPCEnroller::OverrideDialogue() {
    if (!m_OverrideTarget)
        return;
    // A second round must not save the first round's join option as the character's own.
    if (!m_OverrideTarget->IsBeingOverriden)
        m_OverriddenDialogue = m_OverrideTarget->m_DialogueOptions;
    SetOptions({m_EnrolDialogue});
    m_OverrideTarget->IsBeingOverriden = true;
}

void MapGame_NPCEnroller::StopEnrolling() {
    MapGameEnroller::StopEnrolling();
    CloseDialogue();
    SetOptions({});
    // Brings back what SetEnrolledState hid, for joined players too, because ResetDialogue does
    // not do it at the game's end.
    SetObjectsActive(true);
    const Ref<MapGameBase> game = CurrentGame();
    // A joined player is left with the during-play option. IsBeingOverriden stays true in that
    // case, so the saved options are still restored when OnGameEnd calls ResetDialogue.
    if (game && game->IsLocalPlayerEnrolled())
        SetOptions({m_DuringPlayDialogue});
    else
        ResetDialogue();
}

void MapGame_NPCEnroller::ResetDialogue() {
    if (m_ListenedGame)
        m_ListenedGame->OnGameEnd.Remove(this, &MapGame_NPCEnroller::ResetDialogue);
    if (!m_OverrideTarget)
        return;
    // The saved options count only while the flag is up. On a repeated call it is already down, so
    // options set since the first reset are not overwritten.
    if (m_OverrideTarget->IsBeingOverriden)
        m_OverrideTarget->m_DialogueOptions = m_OverriddenDialogue;
    m_OverrideTarget->IsBeingOverriden = false;
    CloseDialogue();
}

void MapGame_NPCEnroller::EnrolPlayer(Ref<IslandPlayer> player) {
    Log::Info("[VYX_NETWORK] Enroll player start");
    MapGameEnroller::EnrolPlayer(player);
    // The option changes as soon as the request is sent, without waiting for an answer. While
    // enrolling is open, the game's enrolled and unenrolled events set it again from the game's
    // own record.
    SetEnrolledState(player);
}

void MapGame_NPCEnroller::UnenrolPlayer(Ref<IslandPlayer> player) {
    MapGameEnroller::UnenrolPlayer(player);
    SetUnenrolledState(player);
}

void MapGame_NPCEnroller::SetEnrolledState(Ref<IslandPlayer> player) {
    // Objects are hidden only on behalf of the local player, whereas the dialogue option changes
    // whichever player is passed.
    if (player && player == IslandManager::LocalPlayer())
        SetObjectsActive(false);
    SetOptions({m_UnenrolDialogue});
}

void MapGame_NPCEnroller::SetUnenrolledState(Ref<IslandPlayer> player) {
    if (player && player == IslandManager::LocalPlayer())
        SetObjectsActive(true);
    SetOptions({m_EnrolDialogue});
}

void MapGame_NPCEnroller::OnLocalPlayerEnrolledStateChanged(Ref<Hub::IScheduledMapGame> mapGame) {
    // Confirmations after the pregame belong to the game, not to this character's offer.
    if (!m_isEnrolling)
        return;
    // One handler serves both the enrolled and the unenrolled event, so it asks the game which
    // state holds now.
    const Ref<MapGameBase> game = CurrentGame();
    if (game && game->IsLocalPlayerEnrolled())
        SetEnrolledState(IslandManager::LocalPlayer());
    else
        SetUnenrolledState(IslandManager::LocalPlayer());
}

void MapGame_NPCEnroller::SetOptions(std::vector<NPCDialogueOption> options) {
    if (m_OverrideTarget)
        m_OverrideTarget->m_DialogueOptions = std::move(options);
}

void MapGame_NPCEnroller::CloseDialogue() {
    if (m_OverrideTarget)
        m_OverrideTarget->CloseDialogueScreen();
}

void MapGame_NPCEnroller::SetObjectsActive(bool active) {
    for (const Ref<SceneObject>& object : m_ObjectsToDisableWhileEnrolled) {
        if (object)
            object->SetActive(active);
    }
}

// The answers

namespace {

// Closes the screen as part of the lookup, so either answer ends the conversation even when the
// dialogue's object has no enroller.
Ref<MapGame_NPCEnroller> EnrollerOf(const Ref<NPCDialogue>& dialogue) {
    if (!dialogue)
        return nullptr;
    dialogue->CloseDialogueScreen();
    return dialogue->GetComponent<MapGame_NPCEnroller>();
}

}

void MapGame_EnrolPlayer_DialogueResponse::Callback(Ref<NPCDialogue> dialogue) {
    if (const Ref<MapGame_NPCEnroller> enroller = EnrollerOf(dialogue))
        enroller->EnrolPlayer(IslandManager::LocalPlayer());
}

void MapGame_UnenrolPlayer_DialogueResponse::Callback(Ref<NPCDialogue> dialogue) {
    if (const Ref<MapGame_NPCEnroller> enroller = EnrollerOf(dialogue))
        enroller->UnenrolPlayer(IslandManager::LocalPlayer());
}

}
