#pragma once

#include "engine/engine.h"
#include "network/wire/map_games/control_models.h"

namespace Network {

/// One map game's answers to the server's control messages.
class IMapGameHandler {
public:
    virtual ~IMapGameHandler() = default;

    virtual void Start_Enroll(const BeginEnrollModel& model) = 0;
    virtual void Start_Game(const BeginMapGameModel& model) = 0;
    virtual void End_Game(const EndMapGameModel& model) = 0;
};

/// The island's map-game manager, which lies on the floor above. It sets `Current` to itself when
/// it is created.
class IIslandMapGames {
public:
    static inline Ref<IIslandMapGames> Current;

    virtual ~IIslandMapGames() = default;

    /// `INVALID` when no game is current.
    virtual MapGameType GetCurrentMapGameType() const = 0;
    virtual void StartCurrentMapGame(const std::vector<uint32_t>& enrolledPlayers) = 0;
    /// The server has let the local player into the current game, or out of it.
    virtual void EnrolLocalPlayer() = 0;
    virtual void UnenrolLocalPlayer() = 0;
};

/// Routes the control messages to the map games. Enrolment goes to the type that the message names;
/// start and end go to the type of the island's current game.
class NetworkMapGameHandler {
public:
    /// The server's game clock, in seconds.
    [[clang::no_destroy]] static inline constinit Event<float> OnGameTimeRecieved;

    /// A second handler for a type is refused with an error.
    static void AddMapGameHandler(MapGameType type, Ref<IMapGameHandler> handler);
    static void RemoveMapGameHandler(MapGameType type);
    static MapGameType GetActiveMapGameType();

    static void Send_Enroll_Message();
    static void Send_UnEnroll_Message();

    /// A developer's panel with a button that starts each registered game.
    static void DebugStartMapGameGUI();
};

}
