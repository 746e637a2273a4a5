#pragma once

#include "backend/requests/http_server_response.h"
#include "engine/engine.h"

namespace Network {

/// Stands in every multiplayer island's scene. Once a registered player is logged in, it asks the
/// web API for a seat in the island's room and has the network manager connect and join.
class NetworkIslandJoiner : public Behaviour {
public:
    // The island session, on the floor above, listens to these two.

    /// The player is a guest, so the island gets ready without a connection.
    [[clang::no_destroy]] static inline constinit Event<> OnCheckIfReady;
    /// Whether to play offline, and whether to tell the player so.
    [[clang::no_destroy]] static inline constinit Event<bool, bool> OnActivateOfflineMode;
    /// May add to the scene's name: a group's island is known by its scene and the group's id.
    [[clang::no_destroy]] static inline constinit Event<std::string&> OnNameIsland;
    /// May name the session that the island's first join asks for.
    [[clang::no_destroy]] static inline constinit Event<std::string&> OnChooseSession;

    void JoinGamelift();
    /// With no id, any session that has space.
    void JoinSession(const std::string& gameSessionId);
    /// The name under which the server knows this island's rooms.
    static std::string GetIslandNetworkName();

private:
    void OnStart() override;
    Routine JoinOnceLoggedIn();
    void OnSessionReply(const HttpServerResponse& response);

    LUM_TYPE(NetworkIslandJoiner)
};

}
