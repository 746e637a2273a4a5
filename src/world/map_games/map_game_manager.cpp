/*
 * Keeps one game per type and a single current game, to which server calls and the local player's
 * join and leave requests are forwarded. Games have to register first; StartEnrollingMapGame or a
 * room snapshot then picks the current one, and the calls that follow do nothing when there is
 * none. The manager publishes itself through two static interface pointers for as long as it
 * lives. Leaving the room drops the current game, while the registrations stay.
 */
#include "world/map_games/map_game_manager.h"

#include "network/manager/network_manager.h"
#include "world/map_games/map_game_triggers.h"
#include "world/session/island_manager.h"

LUM_DESCRIBE(World::MapGameManager, Engine::Behaviour, Methods(CHEAT_EndMapGame, OnLeftRoom))

namespace World {

void MapGameManager::OnCreate() {
    ComponentSingleton::OnCreate();
    IIslandMapGames::Current = this;
    Hub::IScheduledMapGames::OnIsland = this;
    // Leaving the room and losing it end the same way.
    NetworkManager::OnGameServerDisconnectedEvent.Add(this, &MapGameManager::OnLeftRoom);
}

void MapGameManager::OnDestroy() {
    NetworkManager::OnGameServerDisconnectedEvent.Remove(this, &MapGameManager::OnLeftRoom);
    // Another manager may have put itself here in its own OnCreate, so the pointer is cleared only
    // while it still names this one.
    if (IIslandMapGames::Current == Ref<IIslandMapGames>(this))
        IIslandMapGames::Current = nullptr;
    if (Hub::IScheduledMapGames::OnIsland == Ref<Hub::IScheduledMapGames>(this))
        Hub::IScheduledMapGames::OnIsland = nullptr;
}

void MapGameManager::RegisterMapGame(Ref<MapGameBase> mapGame, MapGameType type) {
    if (m_MapGames.Find(type)) {
        Log::Error("[MapGameManager] There is already a map game of type {}", EnumName(type));
        return;
    }
    m_MapGames.insert_or_assign(type, mapGame);
    // Comes after the duplicate check, so the enrolments of a refused game are not passed on.
    mapGame->OnLocalPlayer_Enrolled.Add(this, &MapGameManager::OnGameEnrolled);
}

void MapGameManager::OnGameEnrolled(Ref<Hub::IScheduledMapGame> game) {
    OnPlayerEnrolledIntoMapGame(game);
}

Ref<MapGameBase> MapGameManager::TryGetMapGame(MapGameType type) const {
    const Ref<MapGameBase>* game = m_MapGames.Find(type);
    return game ? *game : nullptr;
}

Ref<Hub::IScheduledMapGame> MapGameManager::FindScheduledGame(MapGameType type) const {
    return TryGetMapGame(type);
}

void MapGameManager::StartEnrollingMapGame(MapGameType type, float startTime) {
    // An unregistered type replaces the current game with nullptr, so later start and end calls do
    // nothing instead of reaching the previous game.
    CurrentMapGame = TryGetMapGame(type);
    if (CurrentMapGame)
        CurrentMapGame->TriggerBeginMapGame(startTime);
}

void MapGameManager::StartCurrentMapGame(const std::vector<uint32_t>& enrolledPlayers) {
    if (!CurrentMapGame)
        return;
    // The players go in first, so EndPregame runs with the server's list already added.
    CurrentMapGame->AddEnrolledPlayers(enrolledPlayers);
    CurrentMapGame->EndPregame();
}

void MapGameManager::EndCurrentMapGame() {
    if (CurrentMapGame)
        CurrentMapGame->EndGame();
}

void MapGameManager::UpdateMapGameState(const MapGameStateModel& model) {
    // An inactive snapshot needs no valid type, since the type is read only after this point, and
    // it leaves the current game as it was.
    if (model.m_CurrentState == MapGameState::INACTIVE)
        return;
    Log::Info("[VYX_NETWORK] Map Game Type : {}", EnumName(model.m_GameType));
    const Ref<MapGameBase> game = TryGetMapGame(model.m_GameType);
    if (!game) {
        Log::Error("[VYX_NETWORK] Map type does not exist in MapGameManager!!");
        return;
    }
    // Set before SyncSettings, so code that asks the manager during the sync already finds this
    // game.
    CurrentMapGame = game;
    game->SyncSettings(model.m_CurrentState, model.m_TimeToStart, model.m_CurrentTime,
                       model.m_Settings);
    if (model.m_CurrentState == MapGameState::PLAYING) {
        game->AddEnrolledPlayers(model.m_EnrolledUsers);
        // The same value UpdatePlayerVisibility passes when the local player is not enrolled: a
        // client that receives a snapshot in mid-round is treated as standing outside it.
        game->HidePlayers(true);
    }
}

void MapGameManager::UpdatePlayerVisibility() {
    if (CurrentMapGame && CurrentMapGame->GetGameState() == MapGameState::PLAYING)
        CurrentMapGame->HidePlayers(!CurrentMapGame->IsLocalPlayerEnrolled());
}

void MapGameManager::RegisterTrigger(Ref<MapGameTrigger> trigger) {
    // Registering twice keeps one entry, so a reset reaches a trigger once.
    if (std::ranges::count(m_Triggers, trigger) == 0)
        m_Triggers.push_back(trigger);
}

void MapGameManager::ResetAllMapGameTriggers() {
    for (const Ref<MapGameTrigger>& trigger : m_Triggers) {
        if (trigger)
            trigger->ResetTrigger();
    }
}

void MapGameManager::AbortLocalMapGame() {
    if (CurrentMapGame)
        CurrentMapGame->AbortLocalGame();
    // Cleared only after the abort, which needs the reference. From here the type reads INVALID
    // and the player count is -1, which differs from the 0 of a game nobody has joined.
    CurrentMapGame = nullptr;
}

void MapGameManager::OnLeftRoom() {
    AbortLocalMapGame();
}

int MapGameManager::GetNumPlayersEnrolled() const {
    return CurrentMapGame ? CurrentMapGame->GetNumPlayersEnrolled() : -1;
}

void MapGameManager::CHEAT_EndMapGame() {
    if (CurrentMapGame)
        CurrentMapGame->CHEAT_EndGame();
}

MapGameType MapGameManager::GetCurrentMapGameType() const {
    return CurrentMapGame ? CurrentMapGame->GameType() : MapGameType::INVALID;
}

void MapGameManager::EnrolLocalPlayer() {
    if (CurrentMapGame)
        CurrentMapGame->EnrolPlayer();
}

void MapGameManager::UnenrolLocalPlayer() {
    if (CurrentMapGame)
        CurrentMapGame->UnenrolPlayer();
}

}
