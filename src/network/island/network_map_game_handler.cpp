/*
 * Connects the server's map-game messages to the handler registered for each game type. The
 * receivers are added once, before the first scene, while handlers come and go in a shared map, so
 * a message can arrive when no handler or island exists. Requests to enrol or leave are only sent
 * from here; the local player's enrolled flag changes when the server's messages arrive.
 */
#include "network/island/network_map_game_handler.h"

#include "engine/ui/immediate/gui.h"
#include "network/handlers/lobby_inbound.h"
#include "network/manager/network_manager.h"
#include "network/objects/networked_player.h"
#include "network/wire/island_messages.h"

LUM_DESCRIBE_ENUM(Network::MapGameType, BRKW_TRIVIA, ZQVU_SPOTLIGHTDODGE, ZQVU_CHICKENCHASER,
                  ZQVU_VORPUFFMANIA, SKRL_SCAVENGER, TLMR_FROZENFIGHT, TLMR_SNOWWHITEANDSEEK,
                  VRNA_HOTDOGSCRAMBLE, PLST_CHEESE, INVALID)
LUM_DESCRIBE_ENUM(Network::MapGameState, PREGAME, PLAYING, ENDED, INACTIVE)

namespace Network {

using namespace NetworkMessages_Lumtree;

namespace {

OrderedMap<MapGameType, Ref<IMapGameHandler>> MapGameHandlers;

// Null when the type has no handler. The returned reference is a copy, so the caller does not
// depend on the map entry staying in place.
Ref<IMapGameHandler> FindHandler(MapGameType type) {
    const Ref<IMapGameHandler>* handler = MapGameHandlers.Find(type);
    return handler ? *handler : nullptr;
}

Ref<IMapGameHandler> FindActiveHandler() {
    // With no island manager the type is `INVALID`, so the lookup normally fails and the error
    // names that type.
    const MapGameType type = NetworkMapGameHandler::GetActiveMapGameType();
    const Ref<IMapGameHandler> handler = FindHandler(type);
    if (!handler)
        Log::Error("[VYX_NETWORK] Active Map Game Type [{}] has no handler!", EnumName(type));
    return handler;
}

void MarkLocalPlayerEnrolled(bool enrolled) {
    // Does nothing without an island or a local player; the flag is not remembered for a player
    // who appears later.
    if (!IIslandPlayers::Current)
        return;
    if (const Ref<NetworkedPlayer> player = IIslandPlayers::Current->FindLocalPlayer())
        player->IsEnrolledToMapGame = enrolled;
}

void Handle_Start_Enroll_MapGame(const BeginEnrollModel& model) {
    Log::Info("[VYX_NETWORK] [MAPGAME] Start enrolling");
    // Uses the type in the message and not the current game, because the island's current game
    // need not be this one yet.
    const Ref<IMapGameHandler> handler = FindHandler(model.m_Type);
    if (!handler) {
        Log::Error(
            "[VYX_NETWORK] Attempting to begin mapgame without a network handler of type [{}] !",
            EnumName(model.m_Type));
        return;
    }
    // A new round starts with nobody enrolled, so the flag from an earlier one is cleared before
    // the handler can read it. The server's enrolment reply sets it again.
    MarkLocalPlayerEnrolled(false);
    handler->Start_Enroll(model);
}

void Handle_Start_MapGame(const BeginMapGameModel& model) {
    Log::Info("[VYX_NETWORK] [MAPGAME] Start game");
    // The island manager goes first, so the handler runs after the island has started the game.
    // The active type is also looked up only after this call, and thus reflects any change the
    // manager made to it.
    if (IIslandMapGames::Current)
        IIslandMapGames::Current->StartCurrentMapGame(model.m_EnrolledPlayers);
    if (const Ref<IMapGameHandler> handler = FindActiveHandler())
        handler->Start_Game(model);
}

void Handle_End_MapGame(const EndMapGameModel& model) {
    Log::Info("[VYX_NETWORK] [MAPGAME] End game");
    if (const Ref<IMapGameHandler> handler = FindActiveHandler()) {
        handler->End_Game(model);
        MarkLocalPlayerEnrolled(false);
    }
}

void Handle_Enroll_Response() {
    Log::Info("[VYX_NETWORK] [MAPGAME] Local Player now enrolled!");
    // The flag is set before the island manager is told, so code that the manager runs already
    // sees the player as enrolled.
    MarkLocalPlayerEnrolled(true);
    if (IIslandMapGames::Current)
        IIslandMapGames::Current->EnrolLocalPlayer();
}

void Handle_UnEnroll_Response() {
    Log::Info("[VYX_NETWORK] [MAPGAME] Local Player now unenrolled!");
    MarkLocalPlayerEnrolled(false);
    if (IIslandMapGames::Current)
        IIslandMapGames::Current->UnenrolLocalPlayer();
}

void Handle_Time_Sync(float seconds) {
    NetworkMapGameHandler::OnGameTimeRecieved(seconds);
}

void AddReceivers() {
    Lobby_Inbound& inbound = Lobby_Inbound::Instance();
    inbound.AddMessageHandler(MAPGAME_START_ENROLL, Forever, Handle_Start_Enroll_MapGame);
    inbound.AddMessageHandler(MAPGAME_START_GAME, Forever, Handle_Start_MapGame);
    inbound.AddMessageHandler(MAPGAME_END_GAME, Forever, Handle_End_MapGame);
    // The same tag serves both directions: sent by the client it asks for enrolment, and received
    // here it confirms it.
    inbound.AddMessageHandler(ENROLL_PLAYER, Forever, Handle_Enroll_Response);
    inbound.AddMessageHandler(UNENROLL_PLAYER, Forever, Handle_UnEnroll_Response);
    inbound.AddMessageHandler(MAPGAME_TIME_SYNC, Forever, Handle_Time_Sync);
}

}

LUM_START_UP(BeforeFirstScene, &AddReceivers)

void NetworkMapGameHandler::AddMapGameHandler(MapGameType type, Ref<IMapGameHandler> handler) {
    // The first handler keeps its place. A game that replaces another of the same type has to
    // remove the old handler before adding its own.
    if (FindHandler(type)) {
        Log::Error("[VYX_NETWORK] There already is a handler for : {}", EnumName(type));
        return;
    }
    MapGameHandlers.insert_or_assign(type, handler);
    Log::Info("[VYX_NETWORK] Registering handler : {}", EnumName(type));
}

void NetworkMapGameHandler::RemoveMapGameHandler(MapGameType type) {
    // Removal goes by type alone, with no check of which handler is registered, so only the owner
    // of the entry should call this.
    MapGameHandlers.erase(type);
    Log::Info("[VYX_NETWORK] Removing handler : {}", EnumName(type));
}

MapGameType NetworkMapGameHandler::GetActiveMapGameType() {
    return IIslandMapGames::Current ? IIslandMapGames::Current->GetCurrentMapGameType()
                                    : MapGameType::INVALID;
}

void NetworkMapGameHandler::Send_Enroll_Message() {
    NetworkManager::Instance()->SendNetworkMessage(ENROLL_PLAYER);
}

void NetworkMapGameHandler::Send_UnEnroll_Message() {
    NetworkManager::Instance()->SendNetworkMessage(UNENROLL_PLAYER);
}

void NetworkMapGameHandler::DebugStartMapGameGUI() {
    Rect place(200, 10, 200, 40);
    for (const MapGameType type : MapGameHandlers.GetKeys()) {
        // Only asks the server; the game begins here when the enrolment message comes back to
        // `Handle_Start_Enroll_MapGame`. Buttons stack by their height: y is 10, then 50, then 90.
        if (Gui::Button(place, "Start " + EnumName(type)))
            NetworkManager::Instance()->SendNetworkMessage(MAPGAME_START_ENROLL, {type});
        place.y += place.height;
    }
}

}
